/*
 * Prepares the guide's Markdown and lays it out as a numbered A4 PDF. PrepareGuideMarkdown swaps
 * each picture whose file is absent for an italic placeholder, so only existing files reach the
 * layout. WriteGuidePdf lays the text out at 300 dots per inch on the PDF writer. It sizes
 * pictures and styles tables before setting the page size, then paints one long layout page by
 * page. For each page it shifts the painter to that page's band and draws a centred page-number
 * footer in the strip reserved below.
 */
#include "tools/helpdoc/GuidePdf.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

constexpr int kResolution = 300;       // dots per inch of the PDF's layout
constexpr double kPictureDpi = 150.0;  // screenshots are shown at this density, or narrower to fit
constexpr double kBodyPoints = 10.5;
constexpr double kFooterPoints = 9.0;

// For example 0.5 pt is 0.5*300/72, about 2.08 dots, and 3 pt is 12.5 dots.
double PointsToDots(double points)
{
    return points * kResolution / 72.0;
}

// Gives every picture a width: its own at kPictureDpi, at most the text
// width. The layout scales picture sizes from 96 dots per inch to the
// device's resolution, so they are given at 96.
void FitPictures(QTextDocument& doc, const QString& folder, double textWidth)
{
    // With 300 dots per inch this is 0.32 layout units per dot.
    const double toLayout = 96.0 / kResolution;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            // The picture's name is resolved against the guide's folder. A file that does not load
            // gives an empty size, and its picture keeps the format it had.
            const QSize size = QImage(QDir(folder).filePath(image.name())).size();
            if (size.isEmpty())
                continue;
            // A 1200-pixel screenshot wants 1200*300/150 = 2400 dots. With a 2000-dot text width
            // it gets 2000, so 640 layout units.
            const double width = std::min(textWidth, size.width() * kResolution / kPictureDpi) * toLayout;
            image.setWidth(width);
            // The height keeps the aspect ratio: an 800-pixel-tall version of that screenshot gets
            // 640*800/1200, about 426.7.
            image.setHeight(width * size.height() / size.width());
            QTextCursor cursor(&doc);
            // Selects exactly the fragment's characters so the new image format replaces only this
            // picture's format.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// Thin ruled tables with room in the cells.
void StyleTables(QTextDocument& doc)
{
    // Only tables directly under the root frame are reached; a table inside another frame keeps
    // its own format.
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(PointsToDots(0.5));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(PointsToDots(3));
        format.setCellSpacing(0);
        // 100 percent makes each table span the full text width.
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

} // namespace

QString PrepareGuideMarkdown(const QString& text, const QString& folder, QStringList& missing)
{
    // Group 1 is the alt text and group 2 the path, which may hold no spaces or ')':
    // "![Menu](pics/menu.png)" gives "Menu" and "pics/menu.png".
    static const QRegularExpression picture(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)\))"));
    QString out;
    qsizetype last = 0;
    for (auto it = picture.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one unchanged.
        out += text.mid(last, match.capturedStart() - last);
        if (QFileInfo::exists(QDir(folder).filePath(match.captured(2)))) {
            out += match.captured(0);
        } else {
            missing << match.captured(2);
            // A missing "![Menu](pics/menu.png)" becomes "*[Picture to come: Menu]*", and
            // "pics/menu.png" is added to missing.
            out += QStringLiteral("*[Picture to come: %1]*").arg(match.captured(1));
        }
        last = match.capturedEnd();
    }
    // The text after the last picture, or all of it when there is none.
    out += text.mid(last);
    return out;
}

bool WriteGuidePdf(const QString& markdown, const QString& folder, const QString& pdfPath)
{
    QPdfWriter writer(pdfPath);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 14),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Varselind user guide"));
    writer.setCreator(QStringLiteral("Varselind"));

    QTextDocument doc;
    // Measuring on the writer makes layout units the writer's 300-dpi dots, which the page size
    // and clip rectangles below are given in.
    doc.documentLayout()->setPaintDevice(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kBodyPoints);
    doc.setDefaultFont(font);
    // The trailing slash makes relative picture names resolve inside the folder itself rather than
    // beside it.
    doc.setBaseUrl(QUrl::fromLocalFile(QDir(folder).absolutePath() + u'/'));
    doc.setMarkdown(markdown);

    // The page's printable area in dots: A4's 210 mm less 40 mm of side margins is about 2008 dots
    // wide.
    const QRect area = writer.pageLayout().paintRectPixels(kResolution);
    // The strip kept free for the footer is 2.5 footer lines tall: 22.5 pt, that is 93.75 dots.
    const double footer = PointsToDots(kFooterPoints * 2.5);
    const QSizeF page(area.width(), area.height() - footer);
    FitPictures(doc, folder, page.width() - 2 * doc.documentMargin());
    StyleTables(doc);
    // Set last: a page size given before the changes above leaves the layout
    // of the blocks after the first changed picture unfinished.
    doc.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont footerFont = font;
    footerFont.setPointSizeF(kFooterPoints);
    // Counted after setPageSize, so it reflects the fitted pictures and styled tables.
    const int pages = doc.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        // Page i is the layout's band from i*height down. With a page height of 3000, the second
        // page draws the band 3000–6000 shifted up by 3000.
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -clip.top());
        // The layout draws pictures of neighbouring pages too.
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        // Drawn after restore, so in page coordinates, bottom-aligned in the strip below the text
        // area.
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Varselind user guide · %1 of %2").arg(i + 1).arg(pages));
    }
    // end reports whether the painter finished, which is this function's success result.
    return painter.end();
}
