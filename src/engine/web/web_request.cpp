/*
 * Holds the headers of a web exchange and builds the bodies a request sends. WebHeaders keeps name
 * and value pairs that match in any case, while MultipartForm appends its sections to one growing
 * string, all under one boundary. WebRequest::SetForm copies the finished body together with the
 * content type that names the boundary, so every section has to be added before that call.
 */
#include "engine/web/web_request.h"

#include "engine/base/crypto.h"
#include "engine/base/text.h"

namespace Engine {

namespace {

void RequireOneLine(std::string_view text) {
    // The length 3 is spelled out because a view made from the bare literal would end at its null
    // character. With it, a null is refused just like a line break.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("A header may not hold a line break");
}

// A quote or line break would end the quoted value early, so each becomes its percent code: a"b
// turns into "a%22b", outer quotes included.
std::string Quoted(std::string_view name) {
    std::string text(name);
    for (std::string_view mark : {"\"", "\r", "\n"})
        text = Strings::Replace(text, mark, Strings::PercentEncode(mark));
    return '"' + text + '"';
}

}

void WebHeaders::Set(std::string_view name, std::string_view value) {
    RequireOneLine(name);
    RequireOneLine(value);
    // Erasing first leaves one entry for a name at most: setting "content-type" after
    // "Content-Type" keeps just the newer pair, now at the end. Both checks run earlier, so a
    // throw leaves the list as it was.
    std::erase_if(m_Entries,
                  [&](const auto& entry) { return Strings::EqualsIgnoreCase(entry.first, name); });
    m_Entries.emplace_back(name, value);
}

std::string WebHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : m_Entries) {
        if (Strings::EqualsIgnoreCase(key, name))
            return value;
    }
    return "";
}

// 20 random bytes give 40 hex digits. The boundary must not change afterwards, since it is written
// into each section as it is added.
MultipartForm::MultipartForm() : m_Boundary(Hex::Encode(Crypto::RandomBytes(20))) {}

void MultipartForm::AddField(std::string_view name, std::string_view content,
                             std::string_view contentType) {
    AddSection("name=" + Quoted(name), contentType, content);
}

void MultipartForm::AddFile(std::string_view name, ByteSpan content, std::string_view fileName,
                            std::string_view contentType) {
    AddSection(fmt::format("name={}; filename={}", Quoted(name), Quoted(fileName)), contentType,
               ViewAsText(content));
}

void MultipartForm::AddSection(std::string_view disposition, std::string_view contentType,
                               std::string_view content) {
    // The content type goes into a header line as it stands, so it is checked here; the names in
    // the disposition have already been through Quoted.
    RequireOneLine(contentType);
    m_Sections +=
        fmt::format("--{}\r\nContent-Disposition: form-data; {}\r\n", m_Boundary, disposition);
    if (!contentType.empty())
        m_Sections += fmt::format("Content-Type: {}\r\n", contentType);
    // The blank line ends the section's headers. The last line break belongs to the delimiter that
    // follows, not to the content.
    m_Sections.append("\r\n").append(content).append("\r\n");
}

std::string MultipartForm::GetContentType() const {
    return "multipart/form-data; boundary=" + m_Boundary;
}

std::string MultipartForm::GetBody() const {
    // The closing delimiter goes on a copy, so sections can still be added and the body asked for
    // again.
    return m_Sections + "--" + m_Boundary + "--\r\n";
}

void WebRequest::SetBody(std::string content, std::string_view contentType) {
    body = std::move(content);
    headers.Set("Content-Type", contentType);
}

void WebRequest::SetForm(const MultipartForm& form) {
    SetBody(form.GetBody(), form.GetContentType());
}

}
