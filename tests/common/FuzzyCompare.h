#pragma once
// Tolerant comparisons of doubles, with both values in the failure message:
//   QVERIFY_NEAR(actual, expected, absolute)          |actual - expected| <= absolute
//   QVERIFY_NEAR_REL(actual, expected, relative, floor)
//       |actual - expected| <= relative * max(|expected|, floor); the floor keeps the
//       tolerance from vanishing where the expected value is (near) zero.
#include <QByteArray>
#include <QTest>
#include <algorithm>
#include <cmath>

inline bool NearAbsolute(double actual, double expected, double absolute) {
    return std::abs(actual - expected) <= absolute;
}

inline bool NearRelative(double actual, double expected, double relative, double floor = 0.0) {
    return NearAbsolute(actual, expected, relative * std::max(std::abs(expected), floor));
}

inline QByteArray NearFailure(double actual, double expected) {
    return "got " + QByteArray::number(actual, 'g', 17) + ", expected " +
           QByteArray::number(expected, 'g', 17);
}

#define QVERIFY_NEAR(actual, expected, absolute)                                               \
    QVERIFY2(NearAbsolute((actual), (expected), (absolute)),                                   \
             NearFailure((actual), (expected)).constData())

#define QVERIFY_NEAR_REL(actual, expected, relative, floor)                                    \
    QVERIFY2(NearRelative((actual), (expected), (relative), (floor)),                          \
             NearFailure((actual), (expected)).constData())
