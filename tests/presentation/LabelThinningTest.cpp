/*
 * Checks which axis labels stay when marks crowd together: each data row gives centres, widths and
 * the indices expected back, and a separate test varies the minimum spacing.
 */
#include "LabelThinning.h"
#include "TestRegistry.h"

#include <QList>
#include <QTest>

class LabelThinningTest : public QObject {
    Q_OBJECT
private slots:
    void labelsToDraw_data() {
        QTest::addColumn<QList<double>>("centres");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<QList<int>>("drawn");
        using L = QList<double>;
        using I = QList<int>;
        // clang-format off
        QTest::newRow("no marks") << L{} << L{} << I{};
        QTest::newRow("one mark") << L{5} << L{8} << I{0};
        QTest::newRow("far apart: all") << L{0, 50, 100} << L{10, 10, 10} << I{0, 1, 2};
        QTest::newRow("exactly 20 px apart: all") << L{0, 20, 40} << L{8, 8, 8} << I{0, 1, 2};
        QTest::newRow("15 px apart: every other") << L{0, 15, 30, 45, 60} << L{8, 8, 8, 8, 8} << I{0, 2, 4};
        // Distances restart at each drawn label: 24 is 24 px from 0, 39 is only 15 from 24, and 44
        // is exactly 20 from it.
        QTest::newRow("spacing counts from the last drawn") << L{0, 12, 19, 24, 39, 44} << L{8, 8, 8, 8, 8, 8} << I{0, 3, 5};
        // Clear space alone is not enough: at 75 the edges are 35 px apart, yet the label is
        // dropped, while 80 passes in the rows below.
        QTest::newRow("wide labels would overlap") << L{0, 25, 50, 75} << L{40, 40, 40, 40} << I{0};
        QTest::newRow("touching labels: every other") << L{0, 40, 80} << L{40, 40, 40} << I{0, 2};
        QTest::newRow("a label's width apart: all") << L{0, 80, 160} << L{40, 40, 40} << I{0, 1, 2};
        QTest::newRow("one wide label skipped") << L{0, 30, 60} << L{10, 60, 10} << I{0, 2};
        QTest::newRow("a skipped label does not block") << L{0, 10, 25} << L{10, 100, 10} << I{0, 2};
        // clang-format on
    }
    void labelsToDraw() {
        QFETCH(QList<double>, centres);
        QFETCH(QList<double>, widths);
        QFETCH(QList<int>, drawn);
        std::vector<TLabelPlace> places;
        // Widths are read by the centres' index, so a row needs both lists equally long.
        for (qsizetype i = 0; i < centres.size(); ++i)
            places.push_back({centres[i], widths[i]});
        QList<int> actual;
        for (std::size_t i : LabelsToDraw(places))
            actual.append(static_cast<int>(i));
        QCOMPARE(actual, drawn);
    }

    void spacingIsAParameter() {
        const std::vector<TLabelPlace> places{{0, 4}, {15, 4}, {30, 4}};
        QCOMPARE(LabelsToDraw(places, 10).size(), std::size_t(3));
        // The last mark lies 30 px from the first, one short of 31, so only the first remains.
        QCOMPARE(LabelsToDraw(places, 31).size(), std::size_t(1));
    }
};

REGISTER_TEST(LabelThinningTest);
#include "LabelThinningTest.moc"
