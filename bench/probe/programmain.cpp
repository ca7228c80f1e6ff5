// The order screen's own start-up, compiled under another name so that the probe runs
// exactly what the program runs.
#define main kx3ProgramMain
#include "../../core/main.cpp"
