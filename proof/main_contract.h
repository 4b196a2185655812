// The program's contract, on main, which Frama-C's WP plugin proves of
// src/main.cpp; the proof reads it before that file. It states what the
// program writes to standard output, through the ghost log of output.h,
// and its exit status.
#ifndef TRIS_PROOF_MAIN_CONTRACT_H
#define TRIS_PROOF_MAIN_CONTRACT_H

#include "output.h"
#include "strings.h"
#include "tris_contract.h"
#include "utils_contract.h"

// The contract names `stdout`, which the C library declares here.
#include <stdio.h>

// What fflush and ferror returned, each recorded right after its call,
// which tools/prove's check of the code ties to the call; ferror's stays 0
// where it is not called.
//@ ghost int flush_report;
//@ ghost int error_report;

/*@
  // The demonstration's writes, by their records: the five values as
  // given, each a line of printf("%d \n", v), and an empty line; then the
  // five values sorted.
  predicate unsorted_written =
    line_record(0, 3) && line_record(1, 2) && line_record(2, 5) &&
    line_record(3, 1) && line_record(4, 4) && byte_record(5, '\n');
  predicate sorted_written =
    line_record(6, 1) && line_record(7, 2) && line_record(8, 3) &&
    line_record(9, 4) && line_record(10, 5);
  predicate demonstration_records =
    writes == 11 && unsorted_written && sorted_written;

  // The bytes of write k are its record's, as the C library writes them.
  predicate as_recorded(integer k) =
    kinds[k] == PRINTED_LINE ? printed_line(k, values[k])
                             : put_byte(k, values[k]);

  // The demonstration's log: its records, and each write's bytes, from the
  // first byte on, those of its record.
  predicate demonstration_log =
    demonstration_records && bounds[0] == 0 &&
    as_recorded(0) && as_recorded(1) && as_recorded(2) && as_recorded(3) &&
    as_recorded(4) && as_recorded(5) && as_recorded(6) && as_recorded(7) &&
    as_recorded(8) && as_recorded(9) && as_recorded(10);

  // The demonstration's bytes, one line of output to a line, which
  // tests/data/demo.out holds too and a test compares.
  predicate demonstration_bytes =
    bounds[writes] == 31 &&
    output[0] == '3' && output[1] == ' ' && output[2] == '\n' &&
    output[3] == '2' && output[4] == ' ' && output[5] == '\n' &&
    output[6] == '5' && output[7] == ' ' && output[8] == '\n' &&
    output[9] == '1' && output[10] == ' ' && output[11] == '\n' &&
    output[12] == '4' && output[13] == ' ' && output[14] == '\n' &&
    output[15] == '\n' &&
    output[16] == '1' && output[17] == ' ' && output[18] == '\n' &&
    output[19] == '2' && output[20] == ' ' && output[21] == '\n' &&
    output[22] == '3' && output[23] == ' ' && output[24] == '\n' &&
    output[25] == '4' && output[26] == ' ' && output[27] == '\n' &&
    output[28] == '5' && output[29] == ' ' && output[30] == '\n';
*/

/*@ ghost
  // The input, as the first listing recorded it, sorted with a one-to-one
  // witness into it: 1, 2, 3, 4, 5.
  /@ requires \valid_read(a + (0 .. 4));
     requires input_sorted: sorted(a, 0, 5);
     requires traced_to_log: \forall integer i; 0 <= i < 5 ==>
       0 <= origin[i] < 5 && a[i] == values[origin[i]];
     requires one_to_one(5);
     requires unsorted_written;
     assigns \nothing;
     ensures sorted_demonstration:
       a[0] == 1 && a[1] == 2 && a[2] == 3 && a[3] == 4 && a[4] == 5;
  @/
  void sorted_input(int* a);

  // Spells out the bytes of the demonstration's writes, as their records
  // say: a line of one digit, as each of its values is, and a byte.
  /@ requires demonstration_records;
     assigns output[0 .. 30], bounds[0 .. 11];
     ensures spelt_log: demonstration_log;
     ensures spelt_bytes: demonstration_bytes;
  @/
  void spell_demonstration(void);
*/

/*@ requires stdout_valid: \valid(stdout);
    terminates \true;
    assigns stdout, *stdout, __fc_fopen[0 .. __FC_FOPEN_MAX - 1],
      listed[0 .. 4], lines, origin[0 .. 4], comparisons, shifts,
      kinds[0 .. INT_MAX - 1], values[0 .. INT_MAX - 1],
      output[0 .. INT_MAX - 1], bounds[0 .. INT_MAX - 1], writes,
      flush_report, error_report;
    ensures logged_demonstration: demonstration_log;
    ensures demonstration_output: demonstration_bytes;
    ensures exit_status:
      \result == (flush_report != 0 || error_report != 0 ? 1 : 0);
*/
int main(void);

#endif
