(* Each goal that WP generated in this run, for tools/prove: one JSON object
   a line with its name, whether some prover (or WP's simplifier) proved it,
   the prover, time and steps of the result that settled it, and each prover
   that gave no answer on it (one that crashed, say), with WP's message. *)

(* A prover's message, kept to the characters that %S and JSON write
   alike. *)
let printable r =
  String.map
    (fun c -> if c >= ' ' && c <= '~' && c <> '"' && c <> '\\' then c else ' ')
    r.Wp.VCS.prover_errmsg

let () =
  Cmdline.at_normal_exit (fun () ->
      Wp.Wpo.iter_on_goals (fun goal ->
          let results = Wp.Wpo.get_results goal in
          let valid (_, r) = r.Wp.VCS.verdict = Wp.VCS.Valid in
          let settled =
            match List.filter valid results with
            | [] -> results
            | proved -> proved
          in
          let prover, result =
            match settled with
            | [] -> ("none", Wp.VCS.no_result)
            | first :: _ -> (Wp.VCS.name_of_prover (fst first), snd first)
          in
          let failed =
            List.filter_map
              (fun (p, r) ->
                if r.Wp.VCS.verdict = Wp.VCS.Failed then
                  Some (Wp.VCS.name_of_prover p ^ ": " ^ printable r)
                else None)
              results
          in
          Printf.printf
            "{\"goal\": %S, \"valid\": %b, \"prover\": %S, \"time\": %g, \
             \"steps\": %d, \"failed\": [%s]}\n"
            (Wp.Wpo.get_gid goal) (List.exists valid results) prover
            result.Wp.VCS.prover_time result.Wp.VCS.prover_steps
            (String.concat ", " (List.map (Printf.sprintf "%S") failed))))
