(* What Frama-C knows of the proof's files, for tools/prove: one JSON object
   a line for each function, with whether it is ghost, whether it has a body
   and its named behaviours, and for each global annotation, with its kind.
   tools/prove cuts the proof into parts from this list.

   It also prints, as {"problem": ...}, what the proof must not rest on and
   that only the AST shows: an asm statement, whose effect WP takes from a
   contract that Frama-C makes up from its operands; an admit clause, which
   WP assumes; a check clause, which nothing may rely on; and a loop with no
   variant, whose termination nothing would prove. *)
open Cil_types

let file (pos, _) = (pos.Filepath.pos_path :> string)

let where (pos, _) =
  Printf.sprintf "%s:%d" (pos.Filepath.pos_path :> string) pos.Filepath.pos_lnum

let line fields =
  let field (k, v) = Printf.sprintf "%S: %s" k v in
  print_endline ("{" ^ String.concat ", " (List.map field fields) ^ "}")

let str s = Printf.sprintf "%S" s

let problem loc text = line [ ("problem", str (where loc ^ ": " ^ text)) ]

(* An admit is assumed and a check is not kept as a hypothesis: a proof
   holds only with the plain kind, which WP both proves and uses. *)
let kind loc what tp =
  match tp.tp_kind with
  | Assert -> ()
  | Admit -> problem loc ("an admit " ^ what ^ ", which WP would assume")
  | Check -> problem loc ("a check " ^ what ^ ", which the proof cannot use")

let behaviour loc b =
  List.iter (fun ip -> kind loc "requires" ip.ip_content) b.b_requires;
  List.iter (fun (_, ip) -> kind loc "ensures" ip.ip_content) b.b_post_cond

let code_annot loc ca =
  match ca.annot_content with
  | AAssert (_, tp) -> kind loc "assertion" tp
  | AInvariant (_, _, tp) -> kind loc "invariant" tp
  | AStmtSpec (_, contract) ->
      List.iter (behaviour loc) contract.spec_behavior
  | _ -> ()

let statement name s =
  let loc = Cil_datatype.Stmt.loc s in
  let annots = Annotations.code_annot s in
  List.iter (code_annot loc) annots;
  match s.skind with
  | Instr (Asm _) -> problem loc ("an asm statement in " ^ name)
  | Loop _ ->
      let variant ca =
        match ca.annot_content with AVariant _ -> true | _ -> false
      in
      if not (List.exists variant annots) then
        problem loc ("a loop of " ^ name ^ " with no loop variant")
  | _ -> ()

let rec annotation ~axiomatic ga =
  let kind, name, loc =
    match ga with
    | Dlemma (name, _, _, tp, _, loc) ->
        (* An axiom is an admitted lemma, which the driver rejects by its
           kind where it is not the C library's. *)
        if not axiomatic then kind loc "lemma" tp;
        ((if axiomatic then "axiom" else "lemma"), name, loc)
    | Dfun_or_pred (li, loc) -> ("logic", li.l_var_info.lv_name, loc)
    | Daxiomatic (name, inner, _, loc) ->
        List.iter (annotation ~axiomatic:true) inner;
        ("axiomatic", name, loc)
    | Dtype (ti, loc) -> ("type", ti.lt_name, loc)
    | Dinvariant (li, loc) -> ("invariant", li.l_var_info.lv_name, loc)
    | Dtype_annot (li, loc) -> ("type invariant", li.l_var_info.lv_name, loc)
    | Dmodel_annot (mi, loc) -> ("model field", mi.mi_name, loc)
    | Dvolatile (_, _, _, _, loc) -> ("volatile", "", loc)
    | Dextended (ext, _, loc) -> ("extension", ext.ext_name, loc)
  in
  line [ ("annotation", str kind); ("name", str name); ("file", str (file loc)) ]

let () =
  Db.Main.extend (fun () ->
      List.iter
        (function
          | GAsm (_, loc) -> problem loc "an asm statement"
          | _ -> ())
        (Ast.get ()).globals;
      Globals.Functions.iter (fun kf ->
          let vi = Kernel_function.get_vi kf in
          let loc = Kernel_function.get_location kf in
          let defined = Kernel_function.is_definition kf in
          let behaviours =
            List.filter_map
              (fun b ->
                if Cil.is_default_behavior b then None else Some (str b.b_name))
              (Annotations.behaviors kf)
          in
          List.iter (behaviour loc) (Annotations.behaviors kf);
          if defined then
            List.iter (statement vi.vname)
              (Kernel_function.get_definition kf).sallstmts;
          (* Each requires clause, of every behaviour, as Frama-C prints
             it, which tools/prove compares with the public header. *)
          let requires =
            List.concat_map
              (fun b ->
                List.map
                  (fun ip ->
                    str
                      (Kernel.Unicode.without_unicode
                         (Format.asprintf "%a" Printer.pp_predicate)
                         ip.ip_content.tp_statement))
                  b.b_requires)
              (Annotations.behaviors kf)
          in
          line
            [ ("function", str vi.vname);
              ("requires", "[" ^ String.concat ", " requires ^ "]");
              ("ghost", string_of_bool vi.vghost);
              ("defined", string_of_bool defined);
              ("contract", string_of_bool
                 (not (Cil.is_empty_funspec (Annotations.funspec kf))));
              ("file", str (file loc));
              ("behaviours", "[" ^ String.concat ", " behaviours ^ "]") ]);
      Annotations.iter_global (fun _ ga -> annotation ~axiomatic:false ga))
