#include "engine/debug/Log.h"

int main() { return 0; }
