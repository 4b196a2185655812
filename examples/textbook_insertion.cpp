// Straight insertion as textbooks write it, for reading beside
// triInsertion, whose source, src/tris.cpp, says how it differs. Pass p
// holds tab[p] and moves the place left free, j, left past each greater
// element of the sorted part tab[0, p), shifting that element one place
// right, then stores the held value there. The tests sort their table of
// cases with it too, and the benchmark times it (bench/README.md).
void textbookInsertion(int* tab, int count)
{
    for (int p = 1; p < count; ++p) {
        const int held = tab[p];
        int j = p;
        while (j > 0 && tab[j - 1] > held) {
            tab[j] = tab[j - 1];
            --j;
        }
        tab[j] = held;
    }
}
