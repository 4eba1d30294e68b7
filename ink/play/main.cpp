#include <cstdio>
#include "ink/story.h"
int main() { std::fprintf(stderr, "ink-play: not ready yet\n"); return 2; }
