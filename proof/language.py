"""The closed language of proof/language, and its checks: of a source's
own text, of the tokens of a reading of it, and of the constructs of
Frama-C's reading that proof/language.ml lists. tools/prove and
tests/compiled/one_reading.py load this file with runpy; each check returns
its problems, each naming the file and line."""
import re
from pathlib import Path

LANGUAGE = Path(__file__).resolve().parent / "language"

# A C or C++ token, or a comment's start: the language's tokens are a few
# kinds of these, and any other is outside it.
TOKEN = re.compile(r"""
    (?P<comment>//|/\*)
  | (?P<token>
        (?:[LuU]|u8)?R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)"
      | (?:[LuU]|u8)?"(?:[^"\\\n]|\\.)*"
      | (?:[LuU]|u8)?'(?:[^'\\\n]|\\.)*'
      | \.?\d(?:[eEpP][+-]|[\w.'])*
      | [A-Za-z_$][\w$]*
      | <=>|<<=|>>=|\.\.\.|->\*?|::|\#\#|%:%:
      | \+\+|--|<<|>>|&&|\|\||[-+*/%&|^!=<>]=|<:|:>|<%|%>|%:
      | \S)
""", re.VERBOSE)
NAME = re.compile(r"[A-Za-z_]\w*")
INTEGER = re.compile(r"0|[1-9][0-9]*")
STRING = re.compile(r'"(?:[ !#-\[\]-~]|\\n)*"')
# A name that C and C++ reserve to the implementation: a leading
# underscore and a capital, or two underscores anywhere.
RESERVED = re.compile(r"^_[A-Z_]|__")


class Language:
    """The sections of proof/language."""

    def __init__(self, path=LANGUAGE):
        self.path = path
        sections, section = {}, None
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.startswith("[") and line.rstrip().endswith("]"):
                section = line.strip()[1:-1]
                sections[section] = []
            elif section and line.strip() and (
                    not line.startswith("#") or section == "headers"):
                sections[section].append((number, line))
        self.sources = {}
        for _, line in sections["sources"]:
            source, function, *headers = line.split()
            self.sources[source] = (function, headers)
        self.routines = {function for function, _ in self.sources.values()}
        self.header_directives = [line.strip()
                                  for _, line in sections["headers"]
                                  if line.startswith("#")
                                  and not line.startswith("# ")]
        library = dict(line.split(":", 1) for _, line in sections["library"])
        self.functions = set(library["functions"].split())
        self.objects = set(library["objects"].split())
        self.keywords = {word for _, line in sections["keywords"]
                         for word in line.split()}
        self.rules = grammar(sections["grammar"], path)
        self.ast = set()
        for _, line in sections["ast"]:
            who, _, construct = line.partition(":")
            self.ast.add((who.strip(), " ".join(construct.split())))

    def name_like(self, token):
        return bool(NAME.fullmatch(token)) and token not in self.keywords \
            and not RESERVED.search(token)

    def terminal(self, kind, token):
        """Whether the token is of the terminal kind."""
        if kind in ("NEW", "NAME"):
            return self.name_like(token) and token not in (
                self.routines | self.functions | self.objects)
        if kind == "ROUTINE":
            return token in self.routines
        if kind == "FUNCTION":
            return token in self.functions
        if kind == "OBJECT":
            return token in self.objects
        if kind == "INTEGER":
            # Within int on every processor that the project builds for, so
            # that the constant is an int on each.
            return bool(INTEGER.fullmatch(token)) and int(token) <= 2**31 - 1
        if kind == "NEWLINE":
            return token == r"'\n'"
        if kind == "STRING":
            return bool(STRING.fullmatch(token))
        raise ValueError(f"no terminal is named {kind}")


def grammar(lines, path):
    """The rules of the grammar, each an expression: a tuple of the kind
    and its parts."""
    text = "".join(line + "\n" for _, line in lines)
    rules = {}
    for name, body in re.findall(r"^(\w+)\s*<-(.*?)(?=^\w+\s*<-|\Z)", text,
                                 flags=re.MULTILINE | re.DOTALL):
        tokens = re.findall(r"'[^']*'|\w+|<-|[/()*+?]", body)
        expression, rest = alternatives(tokens)
        if rest:
            raise ValueError(f"{path}: rule {name} does not parse at {rest}")
        rules[name] = expression
    return rules


def alternatives(tokens):
    choices = []
    while True:
        sequence, tokens = items(tokens)
        choices.append(sequence)
        if not tokens or tokens[0] != "/":
            return ("choice", choices), tokens
        tokens = tokens[1:]


def items(tokens):
    parts = []
    while tokens and tokens[0] not in ("/", ")"):
        token, tokens = tokens[0], tokens[1:]
        if token == "(":
            part, tokens = alternatives(tokens)
            tokens = tokens[1:]
        elif token.startswith("'"):
            part = ("token", token[1:-1])
        elif token.isupper():
            part = ("terminal", token)
        else:
            part = ("rule", token)
        while tokens and tokens[0] in ("*", "+", "?"):
            part, tokens = ("repeat", tokens[0], part), tokens[1:]
        parts.append(part)
    return ("sequence", parts), tokens


class Parser:
    """A parse of tokens by the grammar, from one rule: each expression
    gives the position after it and the names that it declared (NEW) and
    used (NAME), or None; the farthest position that a token was tried at
    is where a failed parse went wrong."""

    def __init__(self, language, tokens):
        self.language = language
        self.tokens = tokens
        self.farthest = 0
        self.memo = {}

    def parse(self, expression, at):
        kind = expression[0]
        if kind == "rule":
            key = (expression[1], at)
            if key not in self.memo:
                self.memo[key] = self.parse(
                    self.language.rules[expression[1]], at)
            return self.memo[key]
        if kind in ("token", "terminal"):
            self.farthest = max(self.farthest, at)
            if at >= len(self.tokens):
                return None
            token = self.tokens[at][1]
            if kind == "token":
                return (at + 1, ()) if token == expression[1] else None
            if not self.language.terminal(expression[1], token):
                return None
            names = ((expression[1], token, at),) \
                if expression[1] in ("NEW", "NAME") else ()
            return at + 1, names
        if kind == "choice":
            for choice in expression[1]:
                found = self.parse(choice, at)
                if found:
                    return found
            return None
        if kind == "sequence":
            names = ()
            for part in expression[1]:
                found = self.parse(part, at)
                if not found:
                    return None
                at, more = found
                names += more
            return at, names
        _, mark, part = expression
        names, count = (), 0
        while True:
            found = self.parse(part, at)
            if not found or found[0] == at:
                break
            at, more = found
            names += more
            count += 1
            if mark == "?":
                break
        if mark == "+" and not count:
            return None
        return at, names


def check_tokens(language, name, tokens, rule="source"):
    """The problems of a file's tokens, each (line, token), by the rule of
    the grammar: a token where the grammar allows none, or a name used
    before the file declares it."""
    if not tokens:
        return [f"{name}: no code"]
    parser = Parser(language, tokens)
    found = parser.parse(("rule", rule), 0)
    if not found or found[0] != len(tokens):
        at = min(parser.farthest, len(tokens) - 1)
        line, token = tokens[at]
        return [f"{name}:{line}: {token} is outside the language of "
                "proof/language"]
    declared, problems = set(), []
    for kind, token, at in found[1]:
        if kind == "NEW":
            declared.add(token)
        elif token not in declared:
            problems.append(f"{name}:{tokens[at][0]}: {token} is used where "
                            "the source has not declared it")
    return problems


def lex(text):
    """The tokens of a file's text, each (line, token), and its directives,
    each (line, text): the text with its comments dropped."""
    tokens, directives = [], []
    at, line = 0, 1
    start_of_line = True
    while at < len(text):
        if text[at] == "\n":
            line, at, start_of_line = line + 1, at + 1, True
            continue
        if text[at].isspace():
            at += 1
            continue
        match = TOKEN.match(text, at)
        comment = match.group("comment")
        if comment:
            end = text.find("\n" if comment == "//" else "*/", match.end())
            end = len(text) if end < 0 else end + (0 if comment == "//"
                                                   else 2)
            line += text.count("\n", at, end)
            at = end
            continue
        token = match.group("token")
        if start_of_line and token in ("#", "%:"):
            end = text.find("\n", at)
            end = len(text) if end < 0 else end
            directives.append((line, text[at:end].split("//")[0].strip()))
            at = end
            continue
        start_of_line = False
        tokens.append((line, token))
        line += token.count("\n")
        at = match.end()
    return tokens, directives


def spliced(name, text):
    """The lines of a file that the preprocessor would change before it
    reads tokens: a backslash at a line's end, which joins it to the next,
    or a trigraph."""
    problems = []
    for number, line in enumerate(text.split("\n"), 1):
        if line.endswith("\\"):
            problems.append(f"{name}:{number}: a backslash at the end of the "
                            "line joins it to the next")
        if "??" in line:
            problems.append(f"{name}:{number}: ?? may start a trigraph")
    return problems


def check_source(language, tree, source):
    """The problems of a source's own text: its directives, which may only
    include its headers, and its tokens, by the grammar."""
    path = tree / source
    text = path.read_text()
    problems = spliced(source, text)
    tokens, directives = lex(text)
    _, headers = language.sources[source]
    included = []
    for line, directive in directives:
        found = re.fullmatch(r"#\s*include\s*<([^<>\s]+)>", directive)
        if not found or found.group(1) not in headers:
            problems.append(f"{source}:{line}: {directive}: a directive "
                            "other than an #include of "
                            + ", ".join(f"<{h}>" for h in headers))
        else:
            included.append(found.group(1))
    for header in headers:
        if included.count(header) != 1:
            problems.append(f"{source}: includes <{header}> "
                            f"{included.count(header)} times, not once")
    problems += check_tokens(language, source, tokens)
    function, _ = language.sources[source]
    defined = tokens[1][1] if len(tokens) > 1 else "nothing"
    if defined != function:
        problems.append(f"{source}: defines {defined}, not {function}")
    return problems


def project_headers(language, tree):
    """The headers of [sources] that the tree holds, by the name that the
    sources include them by."""
    return {header: tree / "include" / header
            for _, headers in language.sources.values()
            for header in headers if (tree / "include" / header).exists()}


def check_header(language, name, path):
    """The problems of a project header's own text: its directives, which
    may only be its include guard's and the C++ linkage's, and its tokens,
    by the rule header."""
    text = path.read_text()
    problems = spliced(name, text)
    tokens, directives = lex(text)
    guard = None
    for line, directive in directives:
        words = directive.lstrip("#").split()
        if guard is None and len(words) == 2 and words[0] == "ifndef":
            guard = words[1]
        shown = " ".join(["#" + words[0]] + words[1:]) if words else "#"
        allowed = [d.replace("GUARD", guard or "") for d in
                   language.header_directives]
        if shown not in allowed:
            problems.append(f"{name}:{line}: {directive}: a directive other "
                            "than its include guard's and the C++ linkage's")
    return problems + check_tokens(language, name, tokens, "header")


def check_constructs(language, tree, entries):
    """The problems of the constructs of Frama-C's reading of the sources,
    as proof/language.ml lists them: each must be one that the language
    allows in its function, and each source must define its function."""
    problems, defined = [], {}
    for entry in entries:
        path = Path(entry["file"]).resolve()
        source = str(path.relative_to(tree)) \
            if path.is_relative_to(tree) else str(path)
        construct, function = entry["construct"], entry["function"]
        if construct == f"function {function}":
            defined.setdefault(source, []).append(function)
            continue
        if source not in language.sources:
            problems.append(f"{source}:{entry['line']}: {construct}, in a "
                            "file that is no source of proof/language")
        elif ((function, construct) not in language.ast
              and ("*", construct) not in language.ast):
            problems.append(f"{source}:{entry['line']}: {function or 'global'}"
                            f": {construct} is outside the language of "
                            "proof/language")
    for source, (function, _) in language.sources.items():
        if defined.get(source) != [function]:
            problems.append(f"{source}: Frama-C read the functions "
                            f"{defined.get(source, [])}, not {function} "
                            "alone")
    return problems
