#pragma once

#include <QLabel>

// A word-wrapping label whose runs of six and more blanks break the line, as the
// drawing's texts expect; text() keeps the caption exactly as it was set. When the
// lines do not fit its height, they move closer rather than lose the last one.
class Umbruchlabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
