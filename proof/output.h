// The program's output, as a ghost log of every write to standard output:
// each write's record, the logic of the bytes that printf's "%d \n" and
// putchar write for a record, and the contracts of the ghost functions
// that append records to the log, whose bodies are in output.c.
#ifndef TRIS_PROOF_OUTPUT_H
#define TRIS_PROOF_OUTPUT_H

// The log appends the lines of affichertab's trace.
#include "utils_contract.h"

// The log is bounded by INT_MAX.
#include <limits.h>

// The kinds of write: a line of printf("%d \n", v), and a byte of
// putchar(c).
#define PRINTED_LINE 0
#define PUT_BYTE 1

// Write k of the program is recorded as of kinds[k], with the value or
// the byte values[k]; writes is the number of writes. A ghost call right
// after each write appends its record, which tools/prove's check of the
// code ties to the write. The bytes of write k, once spelt out, are
// output[bounds[k] .. bounds[k + 1] - 1].
//@ ghost int kinds[INT_MAX];
//@ ghost int values[INT_MAX];
//@ ghost unsigned char output[INT_MAX];
//@ ghost int bounds[INT_MAX];
//@ ghost int writes;

/*@
  // 10 to the power k.
  logic integer power10(integer k) = k <= 0 ? 1 : 10 * power10(k - 1);

  // Each of output[lo .. hi - 1] is a decimal digit.
  predicate only_digits(integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> '0' <= output[i] <= '9';

  // output[lo .. hi - 1] are the decimal digits of v, the most significant
  // first: each digit is v's at its place, and v has none further left.
  predicate decimal_value(integer lo, integer hi, integer v) =
    0 <= v < power10(hi - lo) &&
    \forall integer i; lo <= i < hi ==>
      output[i] - '0' == v / power10(hi - 1 - i) % 10;

  // output[lo .. hi - 1] writes v >= 0 as %d does with no flag, width or
  // precision: digits only, at least one, no leading zero, of the value v.
  predicate digits_of(integer lo, integer hi, integer v) =
    lo < hi && only_digits(lo, hi) && (output[lo] == '0' ==> hi == lo + 1) &&
    decimal_value(lo, hi, v);

  // output[lo .. hi - 1] writes the int v as %d does: a minus sign for a
  // negative value, then the digits of its magnitude.
  predicate percent_d(integer lo, integer hi, integer v) =
    v < 0 ? output[lo] == '-' && digits_of(lo + 1, hi, -v)
          : digits_of(lo, hi, v);

  // The bytes of write k are the line of printf("%d \n", v): v by %d, a
  // space and a newline.
  predicate printed_line(integer k, integer v) =
    percent_d(bounds[k], bounds[k + 1] - 2, v) &&
    output[bounds[k + 1] - 2] == ' ' && output[bounds[k + 1] - 1] == '\n';

  // The bytes of write k are the byte of putchar(c), c converted to
  // unsigned char.
  predicate put_byte(integer k, integer c) =
    bounds[k + 1] == bounds[k] + 1 && output[bounds[k]] == (unsigned char)c;

  // Write k is recorded as a line of v, or as a byte c.
  predicate line_record(integer k, integer v) =
    kinds[k] == PRINTED_LINE && values[k] == v;
  predicate byte_record(integer k, integer c) =
    kinds[k] == PUT_BYTE && values[k] == c;
*/

/*@ ghost
  // Appends the record of putchar(c).
  /@ requires byte_room: 0 <= writes < INT_MAX;
     assigns kinds[writes], values[writes], writes;
     ensures put: byte_record(\old(writes), c);
     ensures one_byte_more: writes == \old(writes) + 1;
  @/
  void log_byte(int c);

  // Appends a record of a line of printf("%d \n", v) for each value of
  // affichertab's trace, in order: the lines of its last call.
  /@ requires listing_room: 0 <= lines && 0 <= writes <= INT_MAX - lines;
     assigns kinds[writes .. writes + lines - 1],
       values[writes .. writes + lines - 1], writes;
     ensures listed_lines: \forall integer i; 0 <= i < lines ==>
       line_record(\old(writes) + i, listed[i]);
     ensures one_write_a_line: writes == \old(writes) + lines;
  @/
  void log_listing(void);
*/

#endif
