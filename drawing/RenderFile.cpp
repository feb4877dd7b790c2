#include "RenderFile.h"

#include "BmpWriter.h"
#include "PngWriter.h"
#include "ReplaceFile.h"

void SaveRender(const QImage& picture, const std::string& fileName, TRenderFormat format)
{
    if (format == TRenderFormat::Png)
        ReplaceFile(fileName, EncodePng(picture));
    else
        ReplaceFileWith(fileName, [&](const TByteSink& sink) { WriteBmp(picture, sink); });
}
