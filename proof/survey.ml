(* What Frama-C knows of the proof's files, for tools/prove: one JSON object
   a line for each function, with whether it is ghost, whether it has a body
   and its named behaviours, and for each global annotation, with its kind.
   tools/prove cuts the proof into parts from this list. *)
open Cil_types

let file (pos, _) = (pos.Filepath.pos_path :> string)

let line fields =
  let field (k, v) = Printf.sprintf "%S: %s" k v in
  print_endline ("{" ^ String.concat ", " (List.map field fields) ^ "}")

let str s = Printf.sprintf "%S" s

let rec annotation ~axiomatic ga =
  let kind, name, loc =
    match ga with
    | Dlemma (name, _, _, _, _, loc) ->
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
      Globals.Functions.iter (fun kf ->
          let vi = Kernel_function.get_vi kf in
          let behaviours =
            List.filter_map
              (fun b ->
                if Cil.is_default_behavior b then None else Some (str b.b_name))
              (Annotations.behaviors kf)
          in
          line
            [ ("function", str vi.vname);
              ("ghost", string_of_bool vi.vghost);
              ("defined", string_of_bool (Kernel_function.is_definition kf));
              ("contract", string_of_bool
                 (not (Cil.is_empty_funspec (Annotations.funspec kf))));
              ("file", str (file (Kernel_function.get_location kf)));
              ("behaviours", "[" ^ String.concat ", " behaviours ^ "]") ]);
      Annotations.iter_global (fun _ ga -> annotation ~axiomatic:false ga))
