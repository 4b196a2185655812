(* Ties the ghost state of the routines to their code, on Frama-C's own
   reading of it, for tools/prove. The proof counts what the ghost counters
   count, lists what affichertab's ghost trace lists, and states the writes
   that main's log records; this script checks that those are what the
   code does, whatever the length of the array:

   - triInsertion calls no function but ghost ones;
   - every comparison that reads an element of tab, directly or through a
     local that holds an element's value, is matched by one increment of
     the ghost counter comparisons on every path, between one loop head
     and the next, or the return;
   - the counters are set to 0 only before any code, and otherwise only
     incremented by one;
   - every store into tab is, by what it copies, a shift of the element's
     left neighbour or a write-back of the held value, and has, in the
     ghost statements right after it, a ghost store into origin at the same
     index of the left neighbour's witness with one increment of shifts, or
     of the held value's witness with none;
   - an element's value is only moved and compared, and no place but the
     elements of the pointer parameter and the routine's own variables is
     read or written;
   - affichertab calls only printf, with the format "%d \n", and records
     in its ghost trace, right after the call, the very value that it
     passes, casts and all;
   - main records each of its writes in the program's log right after it,
     affichertab's lines and putchar's byte, and fflush's and ferror's
     results, and nothing else records; the routines record nothing.

   Each problem is printed as one JSON object a line, {"problem": "..."},
   on which tools/prove fails. *)
open Cil_types

(* A JSON string of s, in ASCII whatever bytes s holds. Frama-C compiles
   each script alone, so language.ml has the same. *)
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

let where stmt =
  let pos, _ = Cil_datatype.Stmt.loc stmt in
  Printf.sprintf "%s:%d"
    (Filename.basename (pos.Filepath.pos_path :> string))
    pos.Filepath.pos_lnum

(* The ghost statements among ghosts that store into the global array name,
   each with its index and value. *)
let ghost_stores name ghosts =
  List.filter_map
    (fun g ->
      match g.skind with
      | Instr (Set ((Var vi, Index (i, NoOffset)), e, _))
        when vi.vglob && vi.vname = name ->
          Some (g, i, e)
      | _ -> None)
    ghosts

(* Each problem once, though many paths may reach it. *)
let printed = Hashtbl.create 16

let problem fn stmt check fmt =
  Format.kasprintf
    (fun text ->
      let line =
        "{\"problem\": "
        ^ json (Printf.sprintf "%s, %s: %s: %s" fn (where stmt) check text)
        ^ "}"
      in
      if not (Hashtbl.mem printed line) then (
        Hashtbl.add printed line ();
        print_endline line))
    fmt

let exp = Printer.pp_exp
let same = Cil_datatype.ExpStructEq.equal
let rec bare e = match e.enode with CastE (_, e) -> bare e | _ -> e
let is_int e n = Cil.isInteger (Cil.constFold true e) = Some (Integer.of_int n)

(* An index as a sum of variables, each with its coefficient, and a
   constant, so that q + 1 - 1 and q name one position: None for any other
   expression. *)
let rec linear e =
  let combine sign a b =
    match (linear a, linear b) with
    | Some (va, ca), Some (vb, cb) ->
        let add acc (vi, k) =
          let old = try List.assq vi acc with Not_found -> Integer.zero in
          (vi, Integer.add old k) :: List.remove_assq vi acc
        in
        let vb = List.map (fun (vi, k) -> (vi, Integer.mul sign k)) vb in
        Some (List.fold_left add va vb, Integer.add ca (Integer.mul sign cb))
    | _ -> None
  in
  match e.enode with
  | Const (CInt64 (n, _, _)) -> Some ([], n)
  | Lval (Var vi, NoOffset) -> Some ([ (vi, Integer.one) ], Integer.zero)
  | BinOp (PlusA, a, b, _) -> combine Integer.one a b
  | BinOp (MinusA, a, b, _) -> combine Integer.minus_one a b
  | _ -> None

let same_index a b =
  let canonical (vars, c) =
    ( List.sort
        (fun (v1, _) (v2, _) -> compare v1.vid v2.vid)
        (List.filter (fun (_, k) -> not (Integer.is_zero k)) vars),
      c )
  in
  match (linear a, linear b) with
  | Some x, Some y ->
      let (vx, cx), (vy, cy) = (canonical x, canonical y) in
      Integer.equal cx cy
      && List.length vx = List.length vy
      && List.for_all2 (fun (v1, k1) (v2, k2) -> v1 == v2 && Integer.equal k1 k2)
           vx vy
  | _ -> Cil_datatype.ExpStructEq.equal a b

(* The index of an element of a pointer parameter that an expression reads,
   tab[k] or *tab, or None. *)
let element_index e =
  match e.enode with
  | Lval (Mem addr, NoOffset) -> (
      match addr.enode with
      | BinOp (PlusPI, { enode = Lval (Var vi, NoOffset); _ }, k, _)
        when vi.vformal ->
          Some k
      | Lval (Var vi, NoOffset) when vi.vformal ->
          Some (Cil.zero ~loc:e.eloc)
      | _ -> None)
  | _ -> None

let is_global name = function
  | Var vi, NoOffset -> vi.vglob && vi.vname = name
  | _ -> false

(* Whether a statement adds one to the counter name: the only change that
   the counters may have after they are cleared, so that each increment is
   one event of the code beside it. *)
let increments name = function
  | Instr (Set (lv, e, _)) when is_global name lv -> (
      match (bare e).enode with
      | BinOp (PlusA, { enode = Lval lv'; _ }, one, _) ->
          is_global name lv' && is_int one 1
      | _ -> false)
  | _ -> false

(* The variables that an expression reads, and whether it reads memory: a
   condition that the path has taken holds only until one of them is
   written. *)
let rec reads e =
  match e.enode with
  | Lval lv | AddrOf lv | StartOf lv -> reads_lval lv
  | UnOp (_, a, _) | CastE (_, a) | SizeOfE a | AlignOfE a -> reads a
  | BinOp (_, a, b, _) ->
      let va, ma = reads a and vb, mb = reads b in
      (va @ vb, ma || mb)
  | _ -> ([], false)

and reads_lval (host, offset) =
  let vh, mh =
    match host with Var vi -> ([ vi ], false) | Mem a -> (fst (reads a), true)
  in
  let rec offsets = function
    | NoOffset -> ([], false)
    | Field (_, o) -> offsets o
    | Index (i, o) ->
        let vi, mi = reads i and vo, mo = offsets o in
        (vi @ vo, mi || mo)
  in
  let vo, mo = offsets offset in
  (vh @ vo, mh || mo)

let statements_of block =
  let found = ref [] in
  let visitor =
    object
      inherit Visitor.frama_c_inplace

      method! vstmt_aux s =
        found := s :: !found;
        Cil.DoChildren
    end
  in
  ignore (Visitor.visitFramacBlock visitor block);
  List.rev !found

let instructions_of block =
  List.filter_map
    (fun s -> match s.skind with Instr i -> Some (s, i) | _ -> None)
    (statements_of block)

(* Each code statement with the ghost statements right after it in its
   block, where the ghost update that mirrors it must be. *)
let with_ghosts_after block =
  let found = ref [] in
  let rec split = function
    | [] -> ()
    | s :: rest ->
        let rec ghosts acc = function
          | g :: more when g.ghost -> ghosts (g :: acc) more
          | _ -> List.rev acc
        in
        if not s.ghost then found := (s, ghosts [] rest) :: !found;
        split rest
  in
  let visitor =
    object
      inherit Visitor.frama_c_inplace

      method! vblock b =
        split b.bstmts;
        Cil.DoChildren
    end
  in
  ignore (Visitor.visitFramacBlock visitor block);
  List.rev !found

(* The calls of a function, with the statement that makes each. *)
let calls_in block =
  List.filter_map
    (fun (s, i) ->
      match i with
      | Call (_, f, args, _) -> Some (s, Some f, args)
      | Local_init (_, ConsInit (vi, args, _), _) ->
          Some (s, Some (Cil.evar vi), args)
      | _ -> None)
    (instructions_of block)

let callee f =
  match (bare f).enode with Lval (Var vi, NoOffset) -> Some vi | _ -> None

(* A counter cleared after some code would drop what that code did, so the
   counters may be set to 0 only by the ghost statements that come before
   any code in the body. *)
let check_counters fn fundec names =
  let rec leading = function
    | s :: rest when s.ghost -> s :: leading rest
    | _ -> []
  in
  let first = leading fundec.sbody.bstmts in
  List.iter
    (fun (s, i) ->
      match i with
      | Set (lv, e, _) ->
          List.iter
            (fun name ->
              if is_global name lv then
                if is_int e 0 then (
                  if not (List.memq s first) then
                    problem fn s "counter" "%s is set to 0 after code" name)
                else if not (increments name s.skind) then
                  problem fn s "counter"
                    "%s is changed other than by one increment" name)
            names
      | _ -> ())
    (instructions_of fundec.sbody)

(* A ghost function that the routine calls could change a counter out of
   sight of the code, so its contract must say that it writes neither. *)
let check_callees fn fundec names =
  List.iter
    (fun (s, f, _) ->
      match Option.bind f callee with
      | Some vi when vi.vghost -> (
          let kf = Globals.Functions.get vi in
          let writes = ref false in
          let visitor =
            object
              inherit Visitor.frama_c_inplace

              method! vlogic_var_use lv =
                (match lv.lv_origin with
                | Some v when v.vglob && List.mem v.vname names ->
                    writes := true
                | _ -> ());
                Cil.SkipChildren
            end
          in
          let any = ref false in
          List.iter
            (fun b ->
              match b.b_assigns with
              | WritesAny -> if Cil.is_default_behavior b then any := true
              | Writes froms ->
                  List.iter
                    (fun (out, _) ->
                      ignore (Visitor.visitFramacIdTerm visitor out))
                    froms)
            (Annotations.behaviors kf);
          if !any || !writes then
            problem fn s "calls" "%s may change the ghost counters"
              vi.vorig_name)
      | _ -> ())
    (calls_in fundec.sbody)

(* A routine may read and write memory only as the elements of its pointer
   parameters, and its own variables only whole: any other place would hold
   values that no count, witness or trace follows. *)
let check_places fn fundec =
  let body = fundec.sbody in
  let places =
    object (self)
      inherit Visitor.frama_c_inplace

      method! vstmt_aux s = if s.ghost then Cil.SkipChildren else Cil.DoChildren
      method! vcode_annot _ = Cil.SkipChildren

      method! vlval lv =
        let at =
          match self#current_stmt with
          | Some s -> s
          | None -> List.hd body.bstmts
        in
        (match lv with
        | Mem _, NoOffset
          when element_index
                 (Cil.new_exp ~loc:(Cil_datatype.Stmt.loc at) (Lval lv))
               <> None ->
            ()
        | Mem addr, _ ->
            problem fn at "element use"
              "it reads or writes *(%a), not an element of a parameter" exp
              addr
        | Var vi, NoOffset when not vi.vglob -> ()
        | Var vi, NoOffset when Cil.isFunctionType vi.vtype -> ()
        | Var vi, _ ->
            problem fn at "element use"
              "it reads or writes %s%s, not one of its own variables whole"
              vi.vname
              (if vi.vglob then ", a global" else ""));
        Cil.DoChildren
    end
  in
  ignore (Visitor.visitFramacBlock places body)

let tied_sort fundec =
  let fn = fundec.svar.vname in
  let body = fundec.sbody in
  (* The locals that hold an element's value: assigned, in the code, an
     expression that reads an element or another such local. The routine
     reads memory only through tab, so any read of memory is taken for an
     element's. *)
  let tainted = ref Cil_datatype.Varinfo.Set.empty in
  let rec carries e =
    match e.enode with
    | Lval (Mem _, _) -> true
    | Lval (Var vi, NoOffset) -> Cil_datatype.Varinfo.Set.mem vi !tainted
    | _ -> false
  and holds e =
    carries e
    ||
    match e.enode with
    | Lval (host, offset) -> (
        (match host with Mem a -> holds a | Var _ -> false)
        ||
        let rec offsets = function
          | NoOffset -> false
          | Field (_, o) -> offsets o
          | Index (i, o) -> holds i || offsets o
        in
        offsets offset)
    | UnOp (_, a, _) | CastE (_, a) -> holds a
    | BinOp (_, a, b, _) -> holds a || holds b
    | _ -> false
  in
  let code = List.filter (fun (s, _) -> not s.ghost) (instructions_of body) in
  let rec grow () =
    let before = !tainted in
    List.iter
      (fun (_, i) ->
        match i with
        | Set ((Var vi, NoOffset), e, _)
        | Local_init (vi, AssignInit (SingleInit e), _)
          when holds e ->
            tainted := Cil_datatype.Varinfo.Set.add vi !tainted
        | _ -> ())
      code;
    if not (Cil_datatype.Varinfo.Set.equal before !tainted) then grow ()
  in
  grow ();
  let assigned vi =
    List.exists
      (fun (_, i) ->
        match i with Set ((Var v, NoOffset), _, _) -> v == vi | _ -> false)
      code
  in
  check_places fn fundec;
  let is_comparison = function
    | Lt | Gt | Le | Ge | Eq | Ne -> true
    | _ -> false
  in
  (* The counts are of comparisons and moves alone, so an element's value
     may only be stored, or be an operand of a comparison: any other use,
     arithmetic, an index, a call or a switch on it, would be work that the
     counts do not see. *)
  let rec use s ~allowed e =
    if carries e then (
      if not allowed then
        problem fn s "element use" "%a is used other than moved or compared"
          exp e;
      match e.enode with Lval lv -> use_lval s lv | _ -> ())
    else
      match e.enode with
      | BinOp (op, a, b, _) when is_comparison op ->
          use s ~allowed:true a;
          use s ~allowed:true b
      | BinOp (_, a, b, _) ->
          use s ~allowed:false a;
          use s ~allowed:false b
      | CastE (t, a) ->
          use s
            ~allowed:
              (allowed && Cil_datatype.Typ.equal (Cil.unrollType t)
                            (Cil.unrollType (Cil.typeOf a)))
            a
      | UnOp (_, a, _) | SizeOfE a | AlignOfE a -> use s ~allowed:false a
      | Lval lv | AddrOf lv | StartOf lv -> use_lval s lv
      | _ -> ()
  and use_lval s (host, offset) =
    (match host with Mem a -> use s ~allowed:false a | Var _ -> ());
    let rec offsets = function
      | NoOffset -> ()
      | Field (_, o) -> offsets o
      | Index (i, o) ->
          use s ~allowed:false i;
          offsets o
    in
    offsets offset
  in
  List.iter
    (fun s ->
      if not s.ghost then
        match s.skind with
        | Instr (Set (lv, e, _)) ->
            use_lval s lv;
            use s ~allowed:true e
        | Instr (Local_init (_, AssignInit (SingleInit e), _)) ->
            use s ~allowed:true e
        | Instr (Call (lv, f, args, _)) ->
            Option.iter (use_lval s) lv;
            use s ~allowed:false f;
            List.iter (use s ~allowed:false) args
        | Return (Some e, _) | Switch (e, _, _, _) -> use s ~allowed:false e
        | If (e, _, _, _) -> use s ~allowed:false e
        | _ -> ())
    (statements_of body);
  (* A function that the routine calls could compare elements where no
     count is checked, so it may call only ghost functions, which do not
     run. *)
  List.iter
    (fun (s, f, _) ->
      match Option.bind f callee with
      | Some vi when vi.vghost -> ()
      | Some vi -> problem fn s "calls" "it calls %s" vi.vorig_name
      | None -> problem fn s "calls" "it calls through a pointer")
    (calls_in body);
  check_counters fn fundec [ "comparisons"; "shifts" ];
  check_callees fn fundec [ "comparisons"; "shifts" ];
  (* The witness follows the data only if every store into tab has its
     ghost store into origin beside it, at the same index, and the shifts
     are the moves only if each move, and nothing else, adds one to shifts.
     What a store is follows from what it copies, not from the ghost code
     beside it: a shift copies the element's left neighbour, read from tab
     or kept in a local, and a write-back stores the held value, the one
     local that is set once, from an element, with its witness kept beside
     it in a ghost local. *)
  let held =
    List.filter_map
      (fun (s, ghosts) ->
        match s.skind with
        | Instr (Local_init (vi, AssignInit (SingleInit e), _))
          when (not s.ghost) && not (assigned vi) -> (
            match (element_index e, ghosts) with
            | Some k, g :: _ -> (
                match g.skind with
                | Instr
                    (Local_init
                      (w, AssignInit (SingleInit { enode = Lval lv; _ }), _))
                  when w.vghost -> (
                    match lv with
                    | Var o, Index (k', NoOffset)
                      when o.vglob && o.vname = "origin" && same_index k k' ->
                        Some (vi, w)
                    | _ -> None)
                | _ -> None)
            | _ -> None)
        | _ -> None)
      (with_ghosts_after body)
  in
  (match held with
  | _ :: (_, _) :: _ ->
      problem fn (List.hd body.bstmts) "store"
        "more than one held value: %s"
        (String.concat ", " (List.map (fun (vi, _) -> vi.vname) held))
  | _ -> ());
  let index s addr =
    match (bare addr).enode with
    | BinOp (PlusPI, _, i, _) -> Some i
    | Lval _ -> Some (Cil.zero ~loc:(Cil_datatype.Stmt.loc s))
    | _ -> None
  in
  let minus_one i =
    Cil.mkBinOp ~loc:i.eloc MinusA i (Cil.one ~loc:i.eloc)
  in
  let mirrored = ref [] in
  List.iter
    (fun (s, ghosts) ->
      match s.skind with
      | Instr (Set ((Mem addr, NoOffset), e, _)) -> (
          let stores =
            List.map (fun (_, j, e) -> (j, e)) (ghost_stores "origin" ghosts)
          in
          let shifts =
            List.filter (fun g -> increments "shifts" g.skind) ghosts
          in
          mirrored := shifts @ !mirrored;
          let witness_of_left i w =
            match (bare w).enode with
            | Lval (Var o, Index (k, NoOffset))
              when o.vglob && o.vname = "origin" ->
                same_index k (minus_one i)
            | _ -> false
          in
          let shift i w =
            if not (witness_of_left i w) then
              problem fn s "store"
                "a shift, whose ghost store gives origin[%a] %a, not the \
                 witness of its left neighbour"
                exp i exp w;
            if List.length shifts <> 1 then
              problem fn s "store"
                "a shift with %d increments of shifts right after it, not one"
                (List.length shifts)
          in
          match (index s addr, stores) with
          | None, _ ->
              problem fn s "store" "a store into %a, not tab[i]" exp addr
          | Some _, [] ->
              problem fn s "store" "no ghost store into origin right after it"
          | Some i, [ (j, w) ] -> (
              if not (same (bare i) (bare j)) then
                problem fn s "store"
                  "the ghost store is into origin[%a], not origin[%a]" exp j
                  exp i;
              match ((bare e).enode, element_index e) with
              | _, Some k ->
                  if same_index k (minus_one i) then shift i w
                  else
                    problem fn s "store"
                      "it copies tab[%a] into tab[%a], which is neither its \
                       left neighbour nor the held value"
                      exp k exp i
              | Lval (Var vi, NoOffset), None
                when List.exists (fun (h, _) -> h == vi) held -> (
                  let _, twin = List.find (fun (h, _) -> h == vi) held in
                  (match (bare w).enode with
                  | Lval (Var g, NoOffset) when g == twin -> ()
                  | _ ->
                      problem fn s "store"
                        "a write-back of %s, whose ghost store gives \
                         origin[%a] %a, not %s"
                        vi.vname exp i exp w twin.vname);
                  if shifts <> [] then
                    problem fn s "store"
                      "a write-back of the held value, with shifts \
                       incremented")
              | Lval (Var vi, NoOffset), None
                when Cil_datatype.Varinfo.Set.mem vi !tainted ->
                  shift i w
              | _ ->
                  problem fn s "store"
                    "it stores %a, neither an element, nor a local that \
                     holds one"
                    exp e)
          | Some _, _ ->
              problem fn s "store" "more than one ghost store into origin")
      | _ -> ())
    (with_ghosts_after body);
  List.iter
    (fun s ->
      if s.ghost && increments "shifts" s.skind && not (List.memq s !mirrored)
      then problem fn s "store" "shifts is incremented beside no move")
    (statements_of body);
  (* The comparisons of elements against the ghost increments of
     comparisons, on every path from the entry and from each loop head to
     the next loop head or the return: they must be as many on each, so
     that they are as many on every run, whatever the count. A ghost if
     whose condition is one that the path has already taken, with none of
     its variables written since, is decided by it, as a count made only
     when a scan stopped at an element needs. *)
  let rec condition e =
    match e.enode with
    | UnOp (LNot, a, _) ->
        let c, holds = condition a in
        (c, not holds)
    | _ -> (e, true)
  in
  let rec compared e =
    match e.enode with
    | BinOp (op, a, b, _) when is_comparison op ->
        (if carries a || carries b then 1 else 0) + compared a + compared b
    | BinOp (_, a, b, _) -> compared a + compared b
    | UnOp (_, a, _) | CastE (_, a) -> compared a
    | Lval (Mem a, _) -> compared a
    | _ -> 0
  in
  let made = function
    | Set (_, e, _) | Local_init (_, AssignInit (SingleInit e), _) ->
        compared e
    | Call (_, f, args, _) ->
        List.fold_left (fun n a -> n + compared a) (compared f) args
    | _ -> 0
  in
  let forget known = function
    | Set (lv, _, _) | Call (Some lv, _, _, _) ->
        let vars, memory =
          match lv with
          | Var vi, _ -> ([ vi ], false)
          | Mem _, _ -> ([], true)
        in
        List.filter
          (fun (c, _) ->
            let read, reads_memory = reads c in
            not
              ((memory && reads_memory)
              || List.exists (fun v -> List.memq v read) vars))
          known
    | Call (None, _, _, _) -> []
    | Local_init (vi, _, _) ->
        List.filter (fun (c, _) -> not (List.memq vi (fst (reads c)))) known
    | _ -> known
  in
  let uncounted balance =
    if balance > 0 then
      Printf.sprintf "makes %d more comparisons of elements than it counts"
        balance
    else Printf.sprintf "counts %d more comparisons than it makes" (-balance)
  in
  let is_loop s = match s.skind with Loop _ -> true | _ -> false in
  let paths = ref 0 in
  let rec walk start s balance known seen =
    incr paths;
    if !paths > 100_000 then ()
    else if is_loop s then (
      if balance <> 0 then
        problem fn s "counted" "a path from %s to this loop %s" (where start)
          (uncounted balance))
    else if List.memq s seen then
      problem fn s "counted" "a cycle that passes no loop"
    else
      let seen = s :: seen in
      let next balance known =
        List.iter (fun n -> walk start n balance known seen) s.succs
      in
      match s.skind with
      | Return _ ->
          if balance <> 0 then
            problem fn s "counted" "a path from %s to the return %s"
              (where start) (uncounted balance)
      | Instr i when s.ghost ->
          let balance =
            if increments "comparisons" s.skind then balance - 1 else balance
          in
          next balance (forget known i)
      | Instr i -> next (balance + made i) (forget known i)
      | If (e, _, _, _) ->
          let c, holds = condition e in
          let balance = if s.ghost then balance else balance + compared e in
          let taken, not_taken = Cil.separate_if_succs s in
          let branch target value =
            walk start target balance ((c, value) :: known) seen
          in
          let decided =
            if s.ghost then
              List.find_opt (fun (c', _) -> same c c') known
            else None
          in
          (match decided with
          | Some (_, value) ->
              branch (if value = holds then taken else not_taken) value
          | None ->
              branch taken holds;
              if not_taken != taken then branch not_taken (not holds))
      | Switch (e, _, _, _) -> next (balance + compared e) []
      | _ -> next balance known
  in
  (match body.bstmts with
  | first :: _ -> walk first first 0 [] []
  | [] -> ());
  List.iter
    (fun s ->
      if is_loop s then List.iter (fun n -> walk s n 0 [] []) s.succs)
    (statements_of body);
  if !paths > 100_000 then
    problem fn (List.hd body.bstmts) "counted" "too many paths to follow"

(* The contract states what affichertab writes through its ghost trace, so
   each call must be the printf of one line, "%d \n" and a value, with that
   value recorded at listed[lines] and lines incremented right after it, and
   nothing else may grow the trace. *)
let tied_listing fundec =
  let fn = fundec.svar.vname in
  let body = fundec.sbody in
  check_places fn fundec;
  (* Frama-C reads each call of printf as a call of a function of its own,
     named after printf and its arguments' types. *)
  let is_printf vi =
    vi.vname = "printf" || vi.vorig_name = "printf"
    || String.starts_with ~prefix:"printf_va_" vi.vname
  in
  let traced = ref [] in
  List.iter
    (fun (s, ghosts) ->
      match s.skind with
      | Instr (Call (_, f, args, _)) -> (
          (match (Option.map is_printf (callee f), args) with
          | Some true, [ format; _ ] -> (
              match (bare format).enode with
              | Const (CStr "%d \n") -> ()
              | _ -> problem fn s "listing" "printf with another format")
          | Some true, _ ->
              problem fn s "listing" "printf with other arguments"
          | _ -> problem fn s "listing" "it calls other than printf");
          let records = ghost_stores "listed" ghosts
          in
          let counted =
            List.filter (fun g -> increments "lines" g.skind) ghosts
          in
          traced := List.map (fun (g, _, _) -> g) records @ counted @ !traced;
          match (records, counted, args) with
          | [ (_, i, e) ], [ _ ], [ _; value ] -> (
              (match (bare i).enode with
              | Lval lv when is_global "lines" lv -> ()
              | _ ->
                  problem fn s "listing"
                    "the trace records at listed[%a], not listed[lines]" exp
                    i);
              (* Casts and all: a narrowing one would list another value
                 than the trace records. *)
              if not (same e value) then
                problem fn s "listing" "the trace records %a, not %a" exp e exp
                  value)
          | _ ->
              problem fn s "listing"
                "not one ghost store into listed[lines] and one increment of \
                 lines right after it")
      | Instr (Local_init (_, ConsInit _, _)) ->
          problem fn s "listing" "it calls other than printf"
      | _ -> ())
    (with_ghosts_after body);
  List.iter
    (fun (s, i) ->
      match i with
      | Set ((host, _), _, _)
        when (is_global "listed" (host, NoOffset)
             || increments "lines" s.skind)
             && not (List.memq s !traced) ->
          problem fn s "listing" "the trace grows beside no printf"
      | _ -> ())
    (instructions_of body);
  List.iter
    (fun (s, f, _) ->
      match Option.bind f callee with
      | Some vi when s.ghost ->
          problem fn s "listing" "it calls %s" vi.vorig_name
      | _ -> ())
    (calls_in body);
  check_counters fn fundec [ "lines" ]

(* The ghost state that records what the program writes: the log's records
   and affichertab's trace, which main's contract states, and the results
   of fflush and ferror, which its exit status follows. *)
let log_state = [ "kinds"; "values"; "writes"; "listed"; "lines" ]
let reports = [ "flush_report"; "error_report" ]

(* The globals among names that a statement of code or ghost code assigns
   directly. *)
let assigned names s =
  match s.skind with
  | Instr (Set ((Var vi, _), _, _))
  | Instr (Call (Some (Var vi, _), _, _, _))
    when vi.vglob && List.mem vi.vname names ->
      [ vi.vname ]
  | _ -> []

(* Whether a ghost function's contract may write one of names: whether
   one of the locations that it assigns lies in one of them, or through a
   pointer, which could be any. *)
let may_write names vi =
  let kf = Globals.Functions.get vi in
  let rec base t =
    match t.term_node with
    | TLval (TVar lv, _) -> (
        match lv.lv_origin with
        | Some v -> v.vglob && List.mem v.vname names
        | None -> false)
    | TLval (TMem _, _) -> true
    | TCastE (_, t) | TLogic_coerce (_, t) | Tat (t, _) -> base t
    | _ -> true
  in
  List.exists
    (fun b ->
      match b.b_assigns with
      | WritesAny -> Cil.is_default_behavior b
      | Writes froms -> List.exists (fun (out, _) -> base out.it_content) froms)
    (Annotations.behaviors kf)

(* main's contract states what the program writes through the log, so each
   write must have its record right after it, and nothing else may record:
   every call of affichertab is followed by log_listing, which records the
   lines of its trace, and every putchar(c) by log_byte(c); main calls no
   other function that writes, and its other ghost code records nothing.
   Its exit status follows fflush's and ferror's results, each recorded
   right after its call from the local that holds it. *)
let tied_main fundec =
  let fn = fundec.svar.vname in
  let body = fundec.sbody in
  let name f = Option.map (fun vi -> vi.vorig_name) (callee f) in
  let ghost_calls ghosts =
    List.filter_map
      (fun g ->
        match g.skind with
        | Instr (Call (_, f, args, _)) -> Option.map (fun n -> (g, n, args)) (name f)
        | _ -> None)
      ghosts
  in
  let recorded = ref [] in
  let record s ghosts wanted check =
    match List.filter (fun (_, n, _) -> n = wanted) (ghost_calls ghosts) with
    | [ (g, _, args) ] ->
        recorded := g :: !recorded;
        check args
    | _ ->
        problem fn s "log" "not one ghost call of %s right after it" wanted
  in
  let report s ghosts wanted local =
    match
      List.filter (fun g -> assigned [ wanted ] g <> []) ghosts
    with
    | [ ({ skind = Instr (Set (_, e, _)); _ } as g) ] -> (
        recorded := g :: !recorded;
        match (bare e).enode with
        | Lval (Var vi, NoOffset) when vi == local -> ()
        | _ -> problem fn s "log" "%s records %a, not %s" wanted exp e
                 local.vname)
    | _ -> problem fn s "log" "not one record of %s right after it" wanted
  in
  List.iter
    (fun (s, ghosts) ->
      let call f args result =
        match name f with
        | Some "affichertab" -> record s ghosts "log_listing" (fun _ -> ())
        | Some "putchar" ->
            record s ghosts "log_byte" (fun recorded ->
                match (args, recorded) with
                | [ c ], [ r ] when same (bare c) (bare r) -> ()
                | _ -> problem fn s "log" "log_byte records another byte")
        | Some ("fflush" | "ferror" as f) -> (
            let wanted = if f = "fflush" then "flush_report" else "error_report" in
            match result with
            | Some local -> report s ghosts wanted local
            | None -> problem fn s "log" "the result of %s is not kept" f)
        | Some ("triInsertion" | "perror") -> ()
        | Some other -> problem fn s "log" "it calls %s" other
        | None -> problem fn s "log" "it calls through a pointer"
      in
      match s.skind with
      | Instr (Call (result, f, args, _)) ->
          let local =
            match result with
            | Some (Var vi, NoOffset) when not vi.vglob -> Some vi
            | _ -> None
          in
          call f args local
      | Instr (Local_init (vi, ConsInit (f, args, _), _)) ->
          call (Cil.evar f) args (Some vi)
      | _ -> ())
    (List.filter (fun (s, _) -> not s.ghost) (with_ghosts_after body));
  (* Only the ghost statements before any code may clear the number of
     writes and the reports; no other ghost statement may write the log,
     the trace or the reports, nor call a ghost function that may. *)
  let rec leading = function
    | s :: rest when s.ghost -> s :: leading rest
    | _ -> []
  in
  let first = leading body.bstmts in
  let cleared s =
    List.memq s first
    &&
    match s.skind with
    | Instr (Set ((Var vi, NoOffset), e, _)) ->
        List.mem vi.vname ("writes" :: reports) && is_int e 0
    | _ -> false
  in
  List.iter
    (fun s ->
      if s.ghost && not (List.memq s !recorded || cleared s) then (
        List.iter
          (fun v -> problem fn s "log" "%s is written beside no write" v)
          (assigned (log_state @ reports) s);
        match s.skind with
        | Instr (Call (_, f, _, _)) -> (
            match callee f with
            | Some vi when may_write (log_state @ reports) vi ->
                problem fn s "log" "%s records beside no write" vi.vorig_name
            | _ -> ())
        | _ -> ()))
    (statements_of body)

(* The routines leave the program's log and the reports to main: no ghost
   statement of theirs writes them, and no ghost function that they call
   may. *)
let untouched_log fundec =
  let fn = fundec.svar.vname in
  let records = [ "kinds"; "values"; "writes" ] @ reports in
  List.iter
    (fun s ->
      if s.ghost then
        match s.skind with
        | Instr (Set ((Var vi, _), _, _)) when vi.vglob && List.mem vi.vname records ->
            problem fn s "log" "it writes %s, which is main's to record" vi.vname
        | Instr (Call (_, f, _, _)) -> (
            match callee f with
            | Some vi when may_write records vi ->
                problem fn s "log" "it calls %s, which records" vi.vorig_name
            | _ -> ())
        | _ -> ())
    (statements_of fundec.sbody)

let () =
  Db.Main.extend (fun () ->
      List.iter
        (fun (name, check) ->
          match Globals.Functions.find_by_name name with
          | kf when Kernel_function.is_definition kf ->
              check (Kernel_function.get_definition kf)
          | _ | (exception Not_found) ->
              print_endline
                ("{\"problem\": "
                ^ json (name ^ ": no body to check the ghost state against")
                ^ "}"))
        [
          ("triInsertion", fun f -> tied_sort f; untouched_log f);
          ("affichertab", fun f -> tied_listing f; untouched_log f);
          ("main", tied_main);
        ])
