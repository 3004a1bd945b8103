#pragma once
// A label that takes the size of its text whenever the text is set, as adjustSize gives it.
// A slider's value label is given one of a few hundred texts at every step of the slider:
// the size of each is kept for the label's font and style, so that a text is laid out once
// instead of at every step.
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

class TAutoSizeLabel : public QLabel {
public:
    using QLabel::QLabel;

    void SetTextAndFit(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    QHash<QString, QSize> fittedSizes_;
    QFont fittedFont_;  // the font the kept sizes were found in
    int fittedDpi_ = 0; // and the screen's logical dots per inch
};
