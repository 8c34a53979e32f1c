#pragma once
// A scroll view that shows its page (the document extent E, in document
// units) at a zoom factor f, as the zoomed size Z = E × f in pixels. The
// conversion between client pixels and document units lives here and
// nowhere else:
//   client = Z × document / E − P, in float (DocToClient), or in 64-bit
//   integers, the division truncating, held to the pixel range of
//   SaturatingPixel.h (DocToClientTruncated);
//   document = (P + client) × E / Z, in 32-bit integers, truncating
//   (ClientToDocTruncated);
// where P is GetScrollPosition (negative on a centred axis). Prepared DCs
// (OnPrepareDC, DeviceToDoc) round as the mapping does.
//
// The factor is held between FactorBounds(): every zoomed size is at least
// one pixel, and the integer conversions of points on or near the page stay
// inside 32 bits.
#include "platform/ui/CScrollView.h"

#include <QPointF>

enum ZoomTool : int { ZoomToolNone = 0, ZoomToolIn = 1, ZoomToolOut = 2 };

// Mouse-message flags.
inline constexpr unsigned MK_LBUTTON = 0x1;
inline constexpr unsigned MK_RBUTTON = 0x2;
inline constexpr unsigned MK_SHIFT = 0x4;
inline constexpr unsigned MK_CONTROL = 0x8;
// Key-message flag: the key was already down (an auto-repeated press).
inline constexpr unsigned KF_REPEAT = 0x4000;

class CZoomView : public CScrollView {
public:
    CZoomView();

    // The longest page side, in document units. A page starts at the factor
    // 1, which FactorBounds allows up to a side of 32767; at this side the
    // factor still reaches 4, and it is more than twice the widest screen in
    // use (7680 pixels) that a first page is measured on.
    static constexpr int MaxPageSide = 16384;

    // Sides are held to 1 to MaxPageSide.
    void SetDocumentExtent(CSize extent);
    // Scroll steps from m_basePageSize and m_baseLineSize (or a tenth of the
    // zoomed size, and a tenth of that), the bars, and a full repaint.
    void RecalcZoomScrollSizes();
    bool ZoomToRect(CRect band);
    bool ZoomIn(const CPoint* anchor, float step);
    // FALSE, with nothing changed, when the factor would fall below 1.0.
    bool ZoomOut(const CPoint* anchor, float step);
    bool ZoomToFit();
    void CenterOnDocPoint(CPoint point);
    CPoint GetDocCenterPoint();
    void DeviceToDoc(CPoint& point);
    // The band's outline in NOT-XOR; drawing it again removes it.
    void DrawRubberBand(CDC* pDC, CRect band);

    CSize GetDocumentExtent() const { return m_totalLog; }
    CSize GetZoomedSize() const { return m_totalDev; }
    float GetZoomFactor() const { return m_zoomFactor; }

    // The lowest and highest factor the page's extent allows.
    struct Bounds {
        float low;
        float high;
    };
    static Bounds FactorBounds(CSize extent);

    // The coordinate rule by hand, without a DC (see the top of this file).
    QPointF DocToClient(float x, float y) const;
    CPoint DocToClientTruncated(CPoint document) const;
    CPoint ClientToDocTruncated(CPoint client) const;

    // Takes the document point of a right press that ends no rubber band:
    // the insertion point of the derived view.
    virtual void SetContextPoint(float x, float y) = 0;

    // Called at the end of every change of the zoomed size, after any
    // re-centring; draws nothing.
    virtual void OnZoomChanged() {}

    // Ends a zoom band in progress, and its outline with it.
    void OnHandlerFailed() override;

    virtual void OnLButtonDown(unsigned flags, CPoint point);
    virtual void OnMouseMove(unsigned flags, CPoint point);
    virtual void OnLButtonUp(unsigned flags, CPoint point);
    virtual void OnRButtonDown(unsigned flags, CPoint point);
    virtual void OnRButtonUp(unsigned flags, CPoint point);
    // screenPoint is in screen coordinates.
    virtual bool OnMouseWheel(unsigned flags, short delta, CPoint screenPoint);
    // A key press or release. An auto-repeated press reaches OnKeyDown with
    // KF_REPEAT in flags; an auto-repeated release never reaches OnKeyUp.
    virtual void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags);

    CSize m_baseSize;
    CSize m_basePageSize;
    CSize m_baseLineSize;
    int m_zoomTool = ZoomToolNone;
    CRect m_rubberBand;
    float m_zoomFactor = 1.0f;
    CPoint m_wheelAnchor;
    bool m_wheelAnchorPending = false;
    bool m_ctrlDown = false;
    bool m_tracking = false;

protected:
    void OnPrepareDC(CDC* pDC) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // f := factor held in its bounds; Z := trunc(E × f).
    void SetZoomFactor(float factor);
    // Bars and steps for the new Z, centring on anchor, then OnZoomChanged.
    void FinishZoom(CPoint anchor);
    // A client point in document units through a prepared DC.
    CPoint ClientToDoc(CPoint client);
    // The rubber band drawn on a DC prepared now.
    void ToggleRubberBand();

    bool m_ctrlHeldAtKey = false; // Ctrl was held at the key press being handled
};
