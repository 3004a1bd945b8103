#pragma once
// The principal maxima of the grating, d * sin(theta) = m * lambda, for the integral orders m
// with |m * lambda / d| < 1 whose screen position x = D * tan(theta) lies inside a screen
// range. They follow from d and lambda alone, so they are given for M = 1 too; whether to show
// them is the caller's decision.
#include "Setup.h"

#include <vector>

// D * tan(asin(sine)), the screen position (m) at which sin(theta) is sine (|sine| < 1),
// written so that it stays accurate as |sine| approaches 1.
double ScreenPositionOfSine(double sine, double D);

// The lowest and highest order inside [xmin, xmax] (metres); empty when there is none.
// A wide range can hold up to 2 * d / lambda orders: the count lets the caller decide before
// building the marks.
struct TOrderSpan {
    long long first = 0;
    long long last = -1;
    bool empty() const { return last < first; }
    long long count() const { return empty() ? 0 : last - first + 1; }
};

TOrderSpan OrdersInRange(const TSetup &setup, double xmin, double xmax);

struct TOrderMark {
    long long m = 0;
    double x = 0.0;            // screen position, m
    double positionMm = 0.0;   // where the position chart plots it
    double angleDegrees = 0.0; // where the angle chart plots it
};

// The marks of the orders inside [xmin, xmax], ordered by m.
std::vector<TOrderMark> OrderMarks(const TSetup &setup, double xmin, double xmax);
