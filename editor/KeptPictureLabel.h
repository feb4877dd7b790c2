#pragma once

#include <vector>

#include <QImage>
#include <QLabel>

// A label that keeps the pixels of its latest looks, as whole paints left them, and puts
// them down again when it shows one of them. For a status panel that is often uncovered
// unchanged, or goes back to a text it showed: the sentence that lies over the panels takes
// its leave, the Modified mark comes and goes, an edit is undone and redone, the zoom goes
// back a level; each time the panel would lay out and draw its text again. It fills its own
// background, so that the pixels are whole.
class TKeptPictureLabel : public QLabel {
public:
    // looks: how many it keeps, at least one.
    explicit TKeptPictureLabel(int looks, QWidget* parent = nullptr);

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

    struct TKept {
        TLook Look;
        QImage Pixels;
    };
    // The latest first.
    std::vector<TKept> FKept;
    const size_t FLooks;
};
