// The bodies of the ghost functions of the program's output, whose
// contracts are in output.h: log_digits spells a value out digit by digit
// as %d does, and one_digit proves, by induction on the width, that a
// value below 10 has one digit.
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
       loop invariant writes_so_far: writes == first + i;
       loop invariant records_so_far: \forall integer j; 0 <= j < i ==>
         line_record(first + j, listed[j]);
       loop assigns i, writes, kinds[first .. first + lines - 1],
         values[first .. first + lines - 1];
       loop variant lines - i;
    @/
    for (int i = 0; i < lines; ++i) {
      kinds[writes] = PRINTED_LINE;
      values[writes] = listed[i];
      ++writes;
    }
  }
*/

/*@ ghost
  int log_digits(int at, long long magnitude)
  {
    // The number of digits, and the place of the first.
    int width = 1;
    long long place = 1;
    /@ loop invariant width_bounds: 1 <= width <= 10;
       loop invariant place_of_first: place == power10(width - 1);
       loop invariant places_positive:
         \forall integer k; 0 <= k < width ==> power10(k) >= 1;
       loop invariant first_nonzero: width > 1 ==> place <= magnitude;
       loop assigns width, place;
       loop variant magnitude - place;
    @/
    while (magnitude >= 10 * place) {
      place = 10 * place;
      ++width;
    }
    /@ loop invariant digit_bounds: 0 <= i <= width;
       loop invariant place_of_next:
         i < width ==> place == power10(width - 1 - i);
       loop invariant digits_so_far: \forall integer j; at <= j < at + i ==>
         output[j] - '0' == magnitude / power10(at + width - 1 - j) % 10;
       loop invariant only_digits_so_far: only_digits(at, at + i);
       loop assigns i, place, output[at .. at + width - 1];
       loop variant width - i;
    @/
    for (int i = 0; i < width; ++i) {
      output[at + i] = '0' + magnitude / place % 10;
      place = place / 10;
    }
    /@ assert no_digit_further: magnitude < power10(width); @/
    /@ assert first_digit:
         width > 1 ==> 1 <= magnitude / power10(width - 1) <= 9; @/
    /@ assert first_place:
         output[at] - '0' == magnitude / power10(width - 1) % 10; @/
    /@ assert no_leading_zero: width > 1 ==> output[at] != '0'; @/
    return at + width;
  }
*/

/*@ ghost
  void spell_write(int k)
  {
    int at = bounds[k];
    if (kinds[k] != PRINTED_LINE) {
      output[at] = values[k];
      bounds[k + 1] = at + 1;
      return;
    }
    if (values[k] < 0) {
      output[at] = '-';
      at = log_digits(at + 1, -(long long)values[k]);
    } else {
      at = log_digits(at, values[k]);
    }
    output[at] = ' ';
    output[at + 1] = '\n';
    bounds[k + 1] = at + 2;
  }
*/

/*@ ghost
  void spell_log(void)
  {
    bounds[0] = 0;
    /@ loop invariant spelling_bounds: 0 <= k <= writes;
       loop invariant from_the_first: bounds[0] == 0;
       loop invariant bounds_in_order: \forall integer j; 0 <= j <= k ==>
         0 <= bounds[j] <= bounds[k];
       loop invariant bytes_so_far: bounds[k] <= LINE_BYTES * k;
       loop invariant spelt_so_far: \forall integer j; 0 <= j < k ==> spelt(j);
       loop assigns k, output[0 .. LINE_BYTES * writes - 1],
         bounds[1 .. writes];
       loop variant writes - k;
    @/
    for (int k = 0; k < writes; ++k) {
      spell_write(k);
    }
  }
*/

/*@ ghost
  void one_digit(int k)
  {
    int d = values[k];
    /@ assert line_spelt: printed_line(k, d); @/
    int lo = bounds[k];
    long long width = (long long)bounds[k + 1] - 2 - lo;
    /@ assert line_digits: digits_of(lo, lo + width, d); @/
    /@ loop invariant place_bounds: 1 <= p && (width >= 2 ==> p <= width - 1);
       loop invariant two_digits: power10(p) >= 10;
       loop assigns p;
       loop variant width - p;
    @/
    for (long long p = 1; p < width - 1; ++p)
      ;
    /@ assert leading_zero: width >= 2 ==>
         output[lo] - '0' == d / power10(width - 1) % 10; @/
    /@ assert first_zero: width >= 2 ==> output[lo] == '0'; @/
    /@ assert single_digit: width == 1; @/
    /@ assert the_digit: output[lo] - '0' == d; @/
  }
*/
