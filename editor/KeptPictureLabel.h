#pragma once

#include <QImage>
#include <QLabel>

// A label that keeps the pixels of its last whole paint and puts them down again while
// nothing it shows has changed. For a status panel that is often uncovered unchanged: the
// sentence that lies over the panels takes its leave, and each panel beneath it would lay
// out and draw its text again. It fills its own background, so that the pixels are whole.
class TKeptPictureLabel : public QLabel {
public:
    explicit TKeptPictureLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // All that decides the label's pixels.
    struct TLook {
        QString Text;
        QSize Size;
        int FrameStyle, LineWidth, MidLineWidth;
        Qt::Alignment Alignment;
        int Margin, Indent;
        QMargins ContentsMargins;
        bool WordWrap;
        qint64 Palette;
        QString Font;
        bool Enabled;
        bool Active;
        Qt::LayoutDirection Direction;
        const QStyle* Style;
        qreal PixelRatio;
        bool operator==(const TLook& other) const;
    };
    TLook Look() const;
    void KeepPainted(const TLook& look);

    TLook FKeptLook{};
    QImage FKept;
};
