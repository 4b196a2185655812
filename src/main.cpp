// The program's contract is in proof/main_contract.h, which tools/prove
// has the preprocessor include before this file, with the ghost log of its
// output in proof/output.h.
#include <tris/tris.h>
#include <tris/utils.h>

// The C header, which C++ keeps, so that Frama-C, reading this file as C,
// sees the same functions as the compiler.
#include <stdio.h> // NOLINT(modernize-deprecated-headers)

// C's spelling of a function without parameters, which Frama-C reads.
int main(void) // NOLINT(modernize-redundant-void-arg)
{
    //@ ghost writes = 0;
    //@ ghost flush_report = 0;
    //@ ghost error_report = 0;
    // The message is named first, where the proof shows it to be a string
    // before the demonstration's facts are there to slow the provers.
    const char* const message = "tri-insertion: write error";
    //@ ghost whole_block_string(message);
    int tab[] = {3, 2, 5, 1, 4};

    affichertab(tab, 5);
    //@ ghost log_listing();
    putchar('\n');
    //@ ghost log_byte('\n');
    //@ assert unsorted_logged: writes == 6 && unsorted_written;
    /*@ assert input_logged:
          \forall integer i; 0 <= i < 5 ==> values[i] == tab[i];
    */
    triInsertion(tab, 5);
    //@ ghost sorted_input(tab);
    affichertab(tab, 5);
    //@ ghost log_listing();
    //@ assert unsorted_kept: unsorted_written;
    //@ assert sorted_logged: sorted_written;
    //@ assert demonstration_recorded: demonstration_records;
    //@ ghost spell_demonstration();

    // Output that never arrived must not pass for success. A write that
    // failed in the flush shows in its result, one that failed earlier in
    // the stream's error indicator; the indicator is read only after a
    // flush that succeeded, so that errno keeps a failed flush's error for
    // the message.
    int failed = fflush(stdout);
    //@ ghost flush_report = failed;
    if (failed == 0) {
        failed = ferror(stdout);
        //@ ghost error_report = failed;
    }
    if (failed != 0) {
        perror(message);
        return 1;
    }
    return 0;
}
