#pragma once

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files/byte_stream.hpp"
#include "platform/result.hpp"
#include "utilities/punktor/builtin_font.hpp"
#include "utilities/punktor/cairo_output.hpp"
#include "utilities/punktor/command_line.hpp"
#include "utilities/punktor/text_view.hpp"

namespace yal::punktor {

// The outputs a call asks for, fed page by page as the interpreter ejects them: each page
// is drawn into the PDF, written as its PNG picture and put on the text view at once and then
// let go, so that a run of any length takes no more memory than its largest page (the long
// sheet of --endlos is drawn whole at the end). Empty pages are held back until a page with
// ink follows, so that those at the end of the run are never drawn.
class PreviewOutputs : public PageSink {
public:
    PreviewOutputs(const PreviewRequest& request, std::FILE* textOut);
    ~PreviewOutputs() override;
    PreviewOutputs(const PreviewOutputs&) = delete;
    PreviewOutputs& operator=(const PreviewOutputs&) = delete;

    bool PageDone(const Page& page, const std::vector<DownloadedCharacter>& downloads) override;
    // Completes every output (at least one page is shown); the first error of drawing or
    // writing.
    Status Finish();
    bool AnyInk() const { return inked_; }
    // The pages not written as PNG pictures because the picture limit was reached.
    std::size_t PicturesLeftOut() const { return picturesLeftOut_; }

private:
    void Show(const Page& page, const std::vector<DownloadedCharacter>& downloads);
    void ShowOnPdf(const PrintedPaper& paper);
    void ShowAsPicture(const PrintedPaper& paper);
    Status WritePicture(const std::string& name, const std::string& picture);
    Status FinishPdf();
    Status FinishPictures();
    const BuiltInFont& Font();

    const PreviewRequest& request_;
    std::FILE* textOut_;
    Status error_;
    bool inked_ = false;
    std::size_t shown_ = 0;
    std::vector<Page> heldEmpty_;
    TextViewNotes notes_;
    PrintedPaper longSheet_;  // --endlos: every page, drawn at the end
    std::size_t pictures_ = 0;
    std::size_t picturesLeftOut_ = 0;
    std::string firstPicture_;  // its name depends on whether a second follows
    // The font outlives every cairo object (it clears cairo's caches when it goes).
    std::unique_ptr<BuiltInFont> font_;
    std::unique_ptr<platform::ByteWriter> pdfFile_;
    std::unique_ptr<PdfDocument> pdf_;
};

// A page added to a paper with the downloaded characters it names, numbered anew there.
void AppendPage(PrintedPaper& paper, const Page& page, const std::vector<DownloadedCharacter>& downloads);

}  // namespace yal::punktor
