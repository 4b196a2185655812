// Straight insertion as textbooks write it, for timing beside triInsertion
// with TRIS_BENCH_EXTRA_SORTS: each pass compares the held value with its
// left neighbour loaded back from memory, where the previous pass has just
// stored it, instead of keeping the sorted part's largest value in a
// register.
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
