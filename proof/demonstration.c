// The bodies of the ghost lemma functions of main's proof, whose contracts
// are in main_contract.h: from the demonstration's records, and the bytes that
// the log spells for each, the provers find its bytes without the
// program's other facts.
#include "main_contract.h"

/*@ ghost
  void sorted_input(int* a)
  {
  }
*/

/*@ ghost
  void demonstration_spelt(void)
  {
    one_digit(0);
    one_digit(1);
    one_digit(2);
    one_digit(3);
    one_digit(4);
    one_digit(6);
    one_digit(7);
    one_digit(8);
    one_digit(9);
    one_digit(10);
    /@ assert empty_line_spelt: spelt(5); @/
    /@ assert empty_line: put_byte(5, '\n'); @/
    /@ assert line_ends: bounds[1] == 3 && bounds[2] == 6 && bounds[3] == 9 &&
         bounds[4] == 12 && bounds[5] == 15 && bounds[6] == 16 &&
         bounds[7] == 19 && bounds[8] == 22 && bounds[9] == 25 &&
         bounds[10] == 28 && bounds[11] == 31; @/
  }
*/
