#pragma once

class Form1;

// The Printer command: the checks, then the splash and the print start.
void runPrintCommand(Form1 &window);
