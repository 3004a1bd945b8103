// Events and the charts' drawing begin with the upper halves of the vector registers clear,
// whatever ran before them.
#include "Application.h"
#include "ChartPaintBuffer.h"
#include "TestRegistry.h"
#include "UpperVectorState.h"

#include <QImage>
#include <QTest>
#include <optional>

namespace {

// Notes the state each event it receives begins with.
class StateRecorder : public QObject {
public:
    std::optional<bool> inUse;
    bool event(QEvent *event) override {
        if (event->type() == QEvent::User)
            inUse = UpperVectorStateInUse();
        return QObject::event(event);
    }
};

const QSize BufferSize(601, 379);

} // namespace

class VectorStateTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!CanTellUpperVectorState())
            QSKIP("the processor does not report the upper vector state");
    }

    void eventBeginsClear() {
        StateRecorder receiver;
        QEvent event(QEvent::User);
        PutUpperVectorStateInUse();
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(receiver.inUse, std::optional<bool>(false));
    }

    // Qt's fill of a chart-sized image leaves the upper halves in use where Qt has its AVX2
    // fill; the chart buffer's fill must not.
    void chartBufferFillEndsClear() {
        QImage image(BufferSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        if (!UpperVectorStateInUse())
            QSKIP("Qt's fill leaves the upper vector state clear on this processor");
        TChartPaintBuffer buffer(BufferSize, 1.0, Qt::white);
        buffer.clear(Qt::white);
        QVERIFY(!UpperVectorStateInUse());
    }
};

REGISTER_TEST(VectorStateTest);
#include "VectorStateTest.moc"
