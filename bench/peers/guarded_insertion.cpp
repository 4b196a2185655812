// The guarded straight insertion that sorting libraries use for short runs:
// an element that is not below its left neighbour stays where it is, and
// only the others are taken out and inserted.
void guardedInsertion(int* tab, int count)
{
    for (int i = 1; i < count; ++i) {
        if (!(tab[i] < tab[i - 1]))
            continue;
        const int held = tab[i];
        int j = i;
        do {
            tab[j] = tab[j - 1];
            --j;
        } while (j > 0 && held < tab[j - 1]);
        tab[j] = held;
    }
}
