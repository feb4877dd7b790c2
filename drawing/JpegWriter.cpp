/*
 * Compresses an indexed picture into a JPEG held in memory. EncodeJpeg prepares a session and
 * Compress feeds libjpeg one RGB row at a time, while the library calls StartOutput, GrowOutput
 * and FinishOutput to manage the output vector. A fatal libjpeg error goes to EscapeOnError, which
 * jumps back into Compress; that returns false, and EncodeJpeg throws the saved message.
 */
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <new>
#include <utility>

#include <jpeglib.h>
#include <jerror.h>

#include "MapError.h"

namespace {

// Everything libjpeg touches lives here, outside the function that calls
// setjmp, so nothing is left indeterminate or leaked after a jump.
struct TJpegSession {
    TJpegSession();
    // Runs after success and failure alike. Info starts zeroed, so this also holds when the
    // library gave up before allocating anything.
    ~TJpegSession() { jpeg_destroy_compress(&Info); }
    TJpegSession(const TJpegSession&) = delete;
    TJpegSession& operator=(const TJpegSession&) = delete;

    jpeg_compress_struct Info{};
    jpeg_error_mgr Error{};
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX] = {};
    jpeg_destination_mgr Destination{};
    std::vector<JOCTET> Output; // grows as libjpeg fills it
    QList<QRgb> Colours;
    std::vector<JSAMPLE> Row; // one row of the picture as red, green, blue
};

TJpegSession& SessionOf(j_common_ptr info) { return *static_cast<TJpegSession*>(info->client_data); }
TJpegSession& SessionOf(j_compress_ptr info) { return *static_cast<TJpegSession*>(info->client_data); }

// libjpeg's own error_exit ends the process; ours jumps back to Compress with the message.
[[noreturn]] void EscapeOnError(j_common_ptr info)
{
    TJpegSession& session = SessionOf(info);
    session.Error.format_message(info, session.Message);
    std::longjmp(session.Escape, 1);
}

constexpr size_t FirstOutputSize = 16384;

void StartOutput(j_compress_ptr info)
{
    TJpegSession& session = SessionOf(info);
    session.Output.resize(FirstOutputSize);
    session.Destination.next_output_byte = session.Output.data();
    session.Destination.free_in_buffer = session.Output.size();
}

// Called with the buffer full: double it. A failed allocation becomes a libjpeg
// error, since no C++ exception may pass through the library.
boolean GrowOutput(j_compress_ptr info)
{
    TJpegSession& session = SessionOf(info);
    // The whole vector counts as used: libjpeg calls this only when the buffer is full, and
    // free_in_buffer need not be up to date by then.
    const size_t used = session.Output.size();
    bool grown = true;
    try {
        session.Output.resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    // Raised only after the handler has ended, since the error jumps away and must not leave a
    // catch block that way.
    if (!grown)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    // Growing may move the bytes, so the pointer is taken anew. The first call goes from 16384 to
    // 32768 bytes and leaves 16384 free.
    session.Destination.next_output_byte = session.Output.data() + used;
    session.Destination.free_in_buffer = session.Output.size() - used;
    return TRUE;
}

void FinishOutput(j_compress_ptr info)
{
    TJpegSession& session = SessionOf(info);
    // Cuts the unfilled tail: 32768 bytes with 12768 free become a JPEG of 20000.
    session.Output.resize(session.Output.size() - session.Destination.free_in_buffer);
}

TJpegSession::TJpegSession()
{
    Info.err = jpeg_std_error(&Error);
    Error.error_exit = EscapeOnError;
    // Set before jpeg_create_compress, which keeps err and client_data while clearing the rest, so
    // an error raised in there still finds its session.
    Info.client_data = this;
    Destination.init_destination = StartOutput;
    Destination.empty_output_buffer = GrowOutput;
    Destination.term_destination = FinishOutput;
}

void ToRgb(const QImage& picture, int y, const QList<QRgb>& colours, std::vector<JSAMPLE>& row)
{
    const uchar* indices = picture.constScanLine(y);
    const QRgb* table = colours.constData();
    JSAMPLE* sample = row.data();
    const int width = picture.width();
    for (int x = 0; x < width; ++x) {
        const QRgb colour = table[indices[x]];
        *sample++ = static_cast<JSAMPLE>(qRed(colour));
        *sample++ = static_cast<JSAMPLE>(qGreen(colour));
        *sample++ = static_cast<JSAMPLE>(qBlue(colour));
    }
}

bool Compress(TJpegSession& session, const QImage& picture, int quality)
{
    // Returns 0 when first called and 1 after a jump. The jump is valid only while Compress is
    // still running, so the library's work is all started below this line.
    if (setjmp(session.Escape))
        return false;

    jpeg_compress_struct& info = session.Info;
    jpeg_create_compress(&info);
    info.dest = &session.Destination;
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that comes first; the quality comes after, or the
    // defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    for (int y = 0; y < picture.height(); ++y) {
        ToRgb(picture, y, session.Colours, session.Row);
        JSAMPROW row = session.Row.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::vector<uint8_t> EncodeJpeg(const QImage& indexedPicture, int quality)
{
    Q_ASSERT(indexedPicture.format() == QImage::Format_Indexed8);
    TJpegSession session;
    session.Colours = indexedPicture.colorTable();
    session.Row.resize(static_cast<size_t>(indexedPicture.width()) * 3);
    if (!Compress(session, indexedPicture, quality))
        throw EMapError(session.Message);
    // A member of a local is not moved on return by itself; without std::move the whole JPEG would
    // be copied.
    return std::move(session.Output);
}
