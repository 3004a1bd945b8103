#pragma once
// What the main window does on its charts once they are filled: the readout of the position
// under the mouse, and the black-only colouring.
#include <string>

class TChart;

// The chart's horizontal cursor value moved up to the next multiple of 0.0001, as text.
std::string ReadoutText(TChart &chart);

// The horizontal readout value: ceil(x * 10000) * 0.0001.
double RoundReadoutUp(double x);

// Every series of both charts black, a held curve and the overlays included.
void MakeAllSeriesBlack(TChart &chart1, TChart &chart2);
