// The bodies of the ghost functions of main's proof, whose contracts are
// in main_contract.h: each proves its contract apart from main, whose
// many facts would slow the provers.
#include "main_contract.h"

/*@ ghost
  void sorted_input(int* a)
  {
  }
*/

// The bytes are spelt with no loop, each at its place, which the provers
// follow store by store with no invariant; a digit is summed unsigned, as
// the store into a byte wraps it, so that it has no overflow to prove.
/*@ ghost
  void spell_demonstration(void)
  {
    bounds[0] = 0;
    output[0] = '0' + (unsigned)values[0];
    output[1] = ' ';
    output[2] = '\n';
    bounds[1] = 3;
    output[3] = '0' + (unsigned)values[1];
    output[4] = ' ';
    output[5] = '\n';
    bounds[2] = 6;
    output[6] = '0' + (unsigned)values[2];
    output[7] = ' ';
    output[8] = '\n';
    bounds[3] = 9;
    output[9] = '0' + (unsigned)values[3];
    output[10] = ' ';
    output[11] = '\n';
    bounds[4] = 12;
    output[12] = '0' + (unsigned)values[4];
    output[13] = ' ';
    output[14] = '\n';
    bounds[5] = 15;
    output[15] = values[5];
    bounds[6] = 16;
    output[16] = '0' + (unsigned)values[6];
    output[17] = ' ';
    output[18] = '\n';
    bounds[7] = 19;
    output[19] = '0' + (unsigned)values[7];
    output[20] = ' ';
    output[21] = '\n';
    bounds[8] = 22;
    output[22] = '0' + (unsigned)values[8];
    output[23] = ' ';
    output[24] = '\n';
    bounds[9] = 25;
    output[25] = '0' + (unsigned)values[9];
    output[26] = ' ';
    output[27] = '\n';
    bounds[10] = 28;
    output[28] = '0' + (unsigned)values[10];
    output[29] = ' ';
    output[30] = '\n';
    bounds[11] = 31;
  }
*/
