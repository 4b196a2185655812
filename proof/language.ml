(* What the code of the proven sources is made of, in Frama-C's normalised
   reading of it, for tools/prove: one JSON object a line for each
   construct of each source of src/, ghost code and annotations aside, with
   the function that holds it and its file and line. tools/prove checks each
   against the constructs that the language of proof/language allows, so
   that what WP proves is only what that language means. *)
open Cil_types

(* A JSON string of s, in ASCII whatever bytes s holds. Frama-C compiles
   each script alone, so tied.ml has the same. *)
let json s =
  let b = Buffer.create (String.length s + 2) in
  Buffer.add_char b '"';
  String.iter
    (function
      | '"' -> Buffer.add_string b "\\\""
      | '\\' -> Buffer.add_string b "\\\\"
      | c when Char.code c < 0x20 || Char.code c > 0x7e ->
          Buffer.add_string b (Printf.sprintf "\\u%04x" (Char.code c))
      | c -> Buffer.add_char b c)
    s;
  Buffer.add_char b '"';
  Buffer.contents b

let path (pos, _) = (pos.Filepath.pos_path :> string)

(* Whether a location lies in a source of src/, which the proof's driver
   names to Frama-C by their paths. *)
let in_sources loc =
  let dir = Filename.basename (Filename.dirname (path loc)) in
  dir = "src"

let construct fn loc text =
  let pos, _ = loc in
  print_endline
    (Printf.sprintf "{\"construct\": %s, \"function\": %s, \"file\": %s, \
                     \"line\": %d}"
       (json text) (json fn) (json (path loc)) pos.Filepath.pos_lnum)

let typ t = Format.asprintf "%a" Printer.pp_typ t

let attributes fn loc what attrs =
  List.iter
    (fun (Attr (name, _) | AttrAnnot name) ->
      construct fn loc (Printf.sprintf "attribute %s of %s" name what))
    attrs

let binop op a =
  let name = Format.asprintf "%a" Printer.pp_binop op in
  match op with
  | PlusPI -> "pointer + int"
  | MinusPI -> "pointer - int"
  | MinusPP -> "pointer - pointer"
  | _ when Cil.isPointerType (Cil.typeOf a) -> "pointer operator " ^ name
  | _ -> "operator " ^ name

let constant = function
  | CInt64 (_, IInt, _) -> "constant int"
  | CInt64 (_, kind, _) ->
      "constant " ^ Format.asprintf "%a" Printer.pp_ikind kind
  | CChr '\n' -> "constant newline"
  | CChr _ -> "constant character"
  | CStr _ -> "constant string"
  | CWStr _ -> "constant wide string"
  | CReal _ -> "constant real"
  | CEnum _ -> "constant enumerator"

let statement = function
  | Instr (Set _) -> "instruction assignment"
  | Instr (Call _) -> "instruction call"
  | Instr (Local_init (_, AssignInit _, _)) -> "instruction initialisation"
  | Instr (Local_init (_, ConsInit _, _)) ->
      "instruction initialisation by a call"
  | Instr (Asm _) -> "instruction asm"
  | Instr (Skip _) -> "statement skip"
  | Instr (Code_annot _) -> "statement annotation"
  | Return _ -> "statement return"
  | Goto _ -> "statement goto"
  | Break _ -> "statement break"
  | Continue _ -> "statement continue"
  | If _ -> "statement if"
  | Switch _ -> "statement switch"
  | Loop _ -> "statement loop"
  | Block _ -> "statement block"
  | UnspecifiedSequence _ -> "statement unspecified sequence"
  | Throw _ -> "statement throw"
  | TryCatch _ | TryFinally _ | TryExcept _ -> "statement try"

let callee e =
  match e.enode with
  | Lval (Var vi, NoOffset) when Cil.isFunctionType vi.vtype ->
      (* Frama-C's Variadic plugin calls a variadic function through a
         function of its own, named after it. *)
      let name = vi.vorig_name in
      Some
        (match String.index_opt name '_' with
        | Some _ when String.starts_with ~prefix:"printf_va_" name -> "printf"
        | _ -> name)
  | _ -> None

let visit fn fundec =
  let here = ref (Kernel_function.get_location (Globals.Functions.get fundec.svar)) in
  let say text = construct fn !here text in
  let visitor =
    object
      inherit Visitor.frama_c_inplace

      method! vcode_annot _ = Cil.SkipChildren
      method! vspec _ = Cil.SkipChildren

      method! vstmt_aux s =
        if s.ghost then Cil.SkipChildren
        else (
          here := Cil_datatype.Stmt.loc s;
          say (statement s.skind);
          (match s.skind with
          | Instr (Call (_, f, _, _)) -> (
              match callee f with
              | Some name -> say ("call " ^ name)
              | None -> say "call through a pointer")
          | Instr (Local_init (vi, _, _)) when vi.vghost -> ()
          | _ -> ());
          Cil.DoChildren)

      method! vexpr e =
        (match e.enode with
        | Const c -> say (constant c)
        | SizeOf _ | SizeOfE _ | SizeOfStr _ -> say "sizeof"
        | AlignOf _ | AlignOfE _ -> say "alignof"
        | UnOp (Neg, _, _) -> say "operator unary -"
        | UnOp (op, _, _) ->
            say ("operator " ^ Format.asprintf "%a" Printer.pp_unop op)
        | BinOp (op, a, _, _) -> say (binop op a)
        | CastE (t, a) ->
            if not (Cil_datatype.Typ.equal t (Cil.typeOf a)) then
              say
                (Printf.sprintf "conversion %s to %s" (typ (Cil.typeOf a))
                   (typ t))
        | AddrOf _ -> say "address of"
        | StartOf _ -> say "array to pointer"
        | Lval _ -> ());
        Cil.DoChildren

      method! vlval (host, offset) =
        (match host with
        | Mem _ -> say "element"
        | Var vi when vi.vglob && not (Cil.isFunctionType vi.vtype) ->
            say ("object " ^ vi.vname)
        | Var _ -> ());
        let rec offsets = function
          | NoOffset -> ()
          | Field (_, o) ->
              say "field";
              offsets o
          | Index (_, o) ->
              say "index";
              offsets o
        in
        offsets offset;
        Cil.DoChildren
    end
  in
  let declared kind vi =
    if not vi.vghost then (
      let loc = vi.vdecl in
      construct fn loc (Printf.sprintf "%s %s" kind (typ vi.vtype));
      attributes fn loc ("the " ^ kind ^ " " ^ vi.vname) vi.vattr)
  in
  List.iter (declared "parameter") fundec.sformals;
  List.iter (declared "variable") fundec.slocals;
  ignore (Visitor.visitFramacFunction visitor fundec)

let () =
  Db.Main.extend (fun () ->
      List.iter
        (fun global ->
          let loc = Cil_datatype.Global.loc global in
          if in_sources loc then
            match global with
            | GFun (fundec, _) when not fundec.svar.vghost ->
                let vi = fundec.svar in
                construct vi.vname loc ("function " ^ vi.vname);
                attributes vi.vname loc ("the function " ^ vi.vname) vi.vattr;
                visit vi.vname fundec
            | GFun _ | GAnnot _ -> ()
            | GVar (vi, _, _) | GVarDecl (vi, _) when vi.vghost -> ()
            | GFunDecl (_, vi, _) when vi.vghost -> ()
            | GVar (vi, _, _) | GVarDecl (vi, _) ->
                construct "" loc ("global variable " ^ vi.vname)
            | GFunDecl (_, vi, _) ->
                construct "" loc ("function declaration " ^ vi.vname)
            | GType _ | GCompTag _ | GCompTagDecl _ | GEnumTag _
            | GEnumTagDecl _ ->
                construct "" loc "type definition"
            | GAsm _ -> construct "" loc "asm"
            | GPragma _ -> construct "" loc "pragma"
            | GText _ -> construct "" loc "text")
        (Ast.get ()).globals)
