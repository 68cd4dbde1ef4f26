#include <cstdio>
#include "engine/core/Version.h"
int main() { std::printf("ramparion %s\n", engine::EngineVersion()); return 0; }
