/*
 * Turns the pages of one run into a PDF, PNG pictures and text as they arrive. PageDone holds back
 * empty pages; Show sends the others to the outputs asked for, or in continuous mode gathers them
 * on longSheet_ for Finish to draw. The first failure while pages are shown stays in error_: from
 * then on nothing more is drawn, PageDone answers false and Finish returns that error. Finish must
 * follow the last page, since the end of the PDF, a lone picture and the long sheet are written
 * only there.
 */
#include "utilities/punktor/preview_outputs.hpp"

#include "platform/cp437.hpp"
#include "platform/files/host_path_files.hpp"
#include "utilities/punktor/punktor.hpp"
#include "utilities/punktor/text_view.hpp"

namespace yal::punktor {

void AppendPage(PrintedPaper& paper, const Page& page, const std::vector<DownloadedCharacter>& downloads) {
    paper.pages.push_back(page);
    // Maps an index into downloads to the character's number on this paper; kBuiltInCharacter
    // means not copied yet. On a paper that already holds 3 downloads, a page using 5, 2, 5 gets
    // 3, 4, 3 and two characters are copied. The table lasts for one call, so the next page brings
    // its own copies, even of the same character.
    std::vector<std::int32_t> renumbered;
    for (PrintedCharacter& character : paper.pages.back().characters) {
        if (character.download == kBuiltInCharacter) continue;
        if (renumbered.empty()) renumbered.assign(downloads.size(), kBuiltInCharacter);
        std::int32_t& number = renumbered[static_cast<std::size_t>(character.download)];
        if (number == kBuiltInCharacter) {
            number = static_cast<std::int32_t>(paper.downloads.size());
            paper.downloads.push_back(downloads[static_cast<std::size_t>(character.download)]);
        }
        character.download = number;
    }
}

PreviewOutputs::PreviewOutputs(const PreviewRequest& request, std::FILE* textOut)
    : request_(request), textOut_(textOut) {
    longSheet_.pins = request.printer.pins;
}

PreviewOutputs::~PreviewOutputs() {
    // The document goes before the font; an unfinished file never takes the old one's place.
    pdf_.reset();
    pdfFile_.reset();
}

const BuiltInFont& PreviewOutputs::Font() {
    // Built on first need, so a run that only prints the text view never makes one.
    if (!font_) font_ = std::make_unique<BuiltInFont>();
    return *font_;
}

bool PreviewOutputs::PageDone(const Page& page, const std::vector<DownloadedCharacter>& downloads) {
    if (!HasInk(page)) {
        heldEmpty_.push_back(page);
        return error_.ok();
    }
    inked_ = true;
    // Ink has followed, so the held pages belong to the printout and go out first, in their order.
    for (const Page& empty : heldEmpty_) Show(empty, downloads);
    heldEmpty_.clear();
    Show(page, downloads);
    return error_.ok();
}

void PreviewOutputs::Show(const Page& page, const std::vector<DownloadedCharacter>& downloads) {
    if (!error_.ok()) return;
    ++shown_;
    // Text is also the fallback when neither PDF nor PNG was asked for.
    if (request_.text || (!request_.pdf && !request_.png)) {
        std::string text;
        AppendPageText(text, page, shown_, notes_);
        std::fputs(text.c_str(), textOut_);
    }
    if (!request_.pdf && !request_.png) return;
    if (request_.drawing.mode == SheetMode::Continuous) {
        AppendPage(longSheet_, page, downloads);
        return;
    }
    PrintedPaper single;
    single.pins = request_.printer.pins;
    AppendPage(single, page, downloads);
    if (request_.pdf) ShowOnPdf(single);
    if (request_.png) ShowAsPicture(single);
}

void PreviewOutputs::ShowOnPdf(const PrintedPaper& paper) {
    if (!error_.ok()) return;
    if (!pdf_) {
        // Created with the first paper drawn, so a run that shows nothing makes no PDF. pdfFile_
        // is set before pdf_ because the document writes through it.
        auto file = platform::CreateHostPathReplacement(*request_.pdf, platform::Durability::Remade);
        if (!file) {
            error_ = Error{Utf8ToCp437(*request_.pdf) + ": " + file.error().message, file.error().code};
            return;
        }
        pdfFile_ = std::move(*file);
        pdf_ = std::make_unique<PdfDocument>([this](std::string_view bytes) { return pdfFile_->Write(bytes); });
    }
    pdf_->Add(paper, request_.drawing, Font());
}

void PreviewOutputs::ShowAsPicture(const PrintedPaper& paper) {
    if (!error_.ok()) return;
    if (pictures_ >= request_.pictureLimit) {
        ++picturesLeftOut_;
        return;
    }
    auto pictures = RenderPngs(paper, request_.drawing, request_.dotsPerInch, Font());
    if (!pictures) {
        error_ = pictures.error();
        return;
    }
    for (std::string& picture : *pictures) {
        ++pictures_;
        // The first picture waits in memory for its name. With "lauf.png", a second picture sends
        // it out as "lauf-1.png" and follows as "lauf-2.png"; without a second, FinishPictures
        // writes "lauf.png".
        if (pictures_ == 1) {
            firstPicture_ = std::move(picture);
            continue;
        }
        if (pictures_ == 2) error_ = WritePicture(NumberedName(*request_.png, 1), firstPicture_);
        if (error_.ok()) error_ = WritePicture(NumberedName(*request_.png, pictures_), picture);
        firstPicture_.clear();
    }
}

Status PreviewOutputs::WritePicture(const std::string& name, const std::string& picture) {
    Status written = platform::ReplaceHostPath(name, picture, platform::Durability::Remade);
    if (!written) return Error{Utf8ToCp437(name) + ": " + written.error().message, written.error().code};
    return {};
}

Status PreviewOutputs::Finish() {
    // A run with nothing on paper still shows its first sheet.
    if (shown_ == 0 && !heldEmpty_.empty()) Show(heldEmpty_.front(), {});
    heldEmpty_.clear();
    if (request_.drawing.mode == SheetMode::Continuous && error_.ok() && !longSheet_.pages.empty()) {
        if (request_.png) {
            // The picture limit does not apply to the one long sheet.
            YAL_TRY_ASSIGN(auto pictures, RenderPngs(longSheet_, request_.drawing, request_.dotsPerInch, Font()));
            if (Status written = WritePicture(*request_.png, pictures.front()); !written) return written;
        }
        if (request_.pdf) ShowOnPdf(longSheet_);
    }
    if (Status finished = FinishPdf(); !finished) return finished;
    if (Status finished = FinishPictures(); !finished) return finished;
    if (request_.text || (!request_.pdf && !request_.png)) std::fputs(NotesText(notes_).c_str(), textOut_);
    return {};
}

Status PreviewOutputs::FinishPdf() {
    if (!error_.ok()) return error_;
    if (!pdf_) return {};
    Status finished = pdf_->Finish();
    // The document writes through pdfFile_, so it is let go before that file is closed.
    pdf_.reset();
    if (!finished) return Error{Utf8ToCp437(*request_.pdf) + ": " + finished.error().message, finished.error().code};
    Status closed = pdfFile_->Close();
    if (!closed) return Error{Utf8ToCp437(*request_.pdf) + ": " + closed.error().message, closed.error().code};
    return {};
}

Status PreviewOutputs::FinishPictures() {
    if (!error_.ok()) return error_;
    // A single picture keeps the plain name, even when the limit left out further pages. The long
    // sheet was already written in Finish.
    if (pictures_ == 1 && request_.drawing.mode != SheetMode::Continuous)
        return WritePicture(*request_.png, firstPicture_);
    return {};
}

}  // namespace yal::punktor
