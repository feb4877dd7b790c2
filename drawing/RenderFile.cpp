/*
 * Writes map pictures to disk as PNG or BMP. ExportRender draws indexed rows directly into the
 * file's layout when it can, and otherwise renders in full colour and hands the picture to
 * SaveRender.
 */
#include "RenderFile.h"

#include "BmpWriter.h"
#include "CompactRender.h"
#include "IndexedRender.h"
#include "PngWriter.h"
#include "ReplaceFile.h"

void SaveRender(const QImage& picture, const std::string& fileName, TRenderFormat format)
{
    if (format == TRenderFormat::Png)
        ReplaceFile(fileName, EncodePng(picture));
    else
        ReplaceFileWith(fileName, [&](const TByteSink& sink) { WriteBmp(picture, sink); });
}

void ExportRender(const TMap& map, const TMapPictures& pictures, const TGridGeometry& geometry,
                  const std::string& fileName, TRenderFormat format)
{
    // No value means the map cannot be drawn this way, so the RGB picture is built instead.
    const std::optional<TIndexedRender> indexed = TIndexedRender::Make(map, pictures, geometry);
    if (!indexed) {
        SaveRender(RenderMapRgb(map, pictures, geometry), fileName, format);
        return;
    }
    const int size = indexed->Size();
    if (format == TRenderFormat::Png) {
        // Row(y) points just past the row's filter byte, which the constructor has already set.
        TPngRows rows(size, size, indexed->Colours());
        for (int y = 0; y < size; ++y)
            indexed->DrawRow(y, rows.Row(y));
        ReplaceFile(fileName, EncodePngRows(rows));
        return;
    }
    ReplaceFileWith(fileName, [&](const TByteSink& sink) {
        WriteBmpRows(size, size, indexed->Colours(), [&](int y, uint8_t* to) { indexed->DrawRow(y, to); }, sink);
    });
}
