(* Each goal that WP generated in this run, for tools/prove: one JSON object
   a line with its name, whether some prover (or WP's simplifier) proved it,
   and the prover, time and steps of the result that settled it. *)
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
          Printf.printf
            "{\"goal\": %S, \"valid\": %b, \"prover\": %S, \"time\": %g, \
             \"steps\": %d}\n"
            (Wp.Wpo.get_gid goal) (List.exists valid results) prover
            result.Wp.VCS.prover_time result.Wp.VCS.prover_steps))
