# One line per fuzz target; the name is also the folder of its seed corpus under fuzz/corpus.
