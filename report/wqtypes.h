#pragma once

#include <QString>

#include <stdexcept>

// Shared types of the report engine: page positions are logical pixels of a 96-dpi page.

// Misuse of the report engine (wrong state, wrong placement, bad range) with a fixed text.
class ELRError : public std::runtime_error {
public:
    explicit ELRError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

enum class TPrintMode { pmNone, pmPrint, pmPreview, pmPaginate, pmCancel };
enum class TPrintStatus { psNormal, psLineOnly, psEndNow };
enum class TWqAlign { laTop, laLeft, laRight, laBottom, laClient, laNone };
enum class TPaperSize { psNone, psA4, psB4, psB5, psA3, psA5 };
enum class TPrinterOrientation { poPortrait, poLandscape };

// Alignment of a control inside its parent's client area.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

namespace wq {

// 378 pixels per 100 mm.
constexpr double pixelsPerMm = 3.78;
constexpr int defaultMargin = 378 / 10 - 1;

// Values the printer is set up with: paper numbers and orientation as the rest of the program passes them.
namespace paper {
constexpr int A3 = 8;
constexpr int A4 = 9;
constexpr int A5 = 11;
constexpr int B4 = 12;
constexpr int B5 = 13;
} // namespace paper
constexpr int orientationPortrait = 1;
constexpr int orientationLandscape = 2;

struct PaperInfo {
    int width = 0; // portrait, pixels
    int height = 0;
    int code = 0; // 0: the owner sets the printer up
};
PaperInfo paperInfo(TPaperSize size);

} // namespace wq
