// The bodies of the ghost functions of the program's output, whose
// contracts are in output.h.
#include "output.h"

/*@ ghost
  void log_byte(int c)
  {
    kinds[writes] = PUT_BYTE;
    values[writes] = c;
    ++writes;
  }
*/

/*@ ghost
  void log_listing(void)
  {
    int first = writes;
    /@ loop invariant listing_bounds: 0 <= i <= lines;
       loop invariant records_so_far: \forall integer j; 0 <= j < i ==>
         line_record(first + j, listed[j]);
       loop assigns i, kinds[first .. first + lines - 1],
         values[first .. first + lines - 1];
       loop variant lines - i;
    @/
    for (int i = 0; i < lines; ++i) {
      kinds[first + i] = PRINTED_LINE;
      values[first + i] = listed[i];
    }
    writes = first + lines;
  }
*/
