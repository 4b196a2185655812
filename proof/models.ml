(* The machine models of the ABIs that Debian builds the library for and
   that Frama-C has no model of; Frama-C's own x86_64 is amd64's, and its
   x86_32 is i386's. tools/prove loads this script when its --machdep names
   one of them.

   Each model is Frama-C's model of the same word size, changed where the
   targets differ from it. Frama-C's preprocessor is the build machine's
   GCC, so each model also gives it the flags that make it predefine what
   the targets' compilers predefine for the sizes, the signedness of char
   and the byte order, and has it include models.h, the C library's
   settings for the model, which Frama-C's own header holds only for its
   own models. The test compiled.machineModels compares each model's
   parameters and the macros that its reading predefines with the targets'
   compilers.

   Frama-C 25 gives a character constant above '\x7f' the value that it
   has where char is signed, under every model: -24 for '\xe8', where the
   C standard and the compilers of a target whose char is unsigned give it
   232. No model can mend that reading, so under a model whose char is
   unsigned the survey fails on each such constant of the files read, in
   the code and in the annotations. *)
open Cil_types

(* Each model: its name, the model, and the preprocessor's flags. *)
let models =
  [
    (* arm64 and ppc64el, which differ only in the type of wchar_t, which
       the proven sources do not use: arm64's is unsigned, ppc64el's is
       int. *)
    ( "lp64_uchar_le",
      {
        Machdeps.x86_64 with
        char_is_unsigned = true;
        wchar_t = "unsigned int";
        version = "LP64, unsigned char, little-endian: arm64, ppc64el";
      },
      [ "-funsigned-char" ] );
    (* s390x, whose long double is 8-aligned. *)
    ( "lp64_uchar_be",
      {
        Machdeps.x86_64 with
        char_is_unsigned = true;
        little_endian = false;
        alignof_longdouble = 8;
        version = "LP64, unsigned char, big-endian: s390x";
      },
      [
        "-funsigned-char";
        "-U__BYTE_ORDER__";
        "-D__BYTE_ORDER__=__ORDER_BIG_ENDIAN__";
        "-U__FLOAT_WORD_ORDER__";
        "-D__FLOAT_WORD_ORDER__=__ORDER_BIG_ENDIAN__";
      ] );
    (* armhf, whose 8-byte types are 8-aligned, and whose long double is a
       double. *)
    ( "ilp32_uchar_le",
      {
        Machdeps.x86_32 with
        char_is_unsigned = true;
        alignof_longlong = 8;
        alignof_double = 8;
        sizeof_longdouble = 8;
        alignof_longdouble = 8;
        wchar_t = "unsigned int";
        version = "ILP32, unsigned char, little-endian: armhf";
      },
      [ "-funsigned-char"; "-mlong-double-64" ] );
  ]

(* The preprocessor's flags go before the driver's own, so that models.h,
   which the driver's -I of proof/ finds, comes before any header of the C
   library. Frama-C defines __FC_MACHDEP_<NAME> for a model of its own, and
   for another one warns that it has none registered; it is defined here,
   which Frama-C takes as the model's macro. *)
let () =
  List.iter (fun (name, mach, _) -> File.new_machdep name mach) models;
  Cmdline.run_after_configuring_stage (fun () ->
      List.iter
        (fun (name, _, flags) ->
          if Kernel.Machdep.get () = name then
            Kernel.CppExtraArgs.append_before
              (("-D__FC_MACHDEP_" ^ String.uppercase_ascii name)
              :: flags
              @ [ "-include"; "models.h" ]))
        models)

let () =
  Db.Main.extend (fun () ->
      if Cil.theMachine.Cil.theMachine.char_is_unsigned then
        let problem loc c =
          let pos = fst loc in
          Printf.printf "{\"problem\": %S}\n"
            (Printf.sprintf
               "%s:%d: the character constant '\\x%02x', which Frama-C \
                reads as signed whatever the model, and the model's \
                targets as unsigned"
               (pos.Filepath.pos_path :> string)
               pos.Filepath.pos_lnum (Char.code c))
        in
        let visitor =
          object
            inherit Visitor.frama_c_inplace

            method! vexpr e =
              (match e.enode with
              | Const (CChr c) when Char.code c > 0x7f -> problem e.eloc c
              | _ -> ());
              Cil.DoChildren

            method! vterm t =
              (match t.term_node with
              | TConst (LChr c) when Char.code c > 0x7f -> problem t.term_loc c
              | _ -> ());
              Cil.DoChildren
          end
        in
        Visitor.visitFramacFileSameGlobals visitor (Ast.get ()))
