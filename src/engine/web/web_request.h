#pragma once

#include "engine/base/bytes.h"

#include <utility>

namespace Engine {

/// HTTP headers. Names match in any case.
class WebHeaders {
public:
    /// Replaces an earlier value. A line break in either throws std::invalid_argument.
    void Set(std::string_view name, std::string_view value);
    /// Empty when absent.
    std::string Get(std::string_view name) const;

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<std::pair<std::string, std::string>> m_Entries;
};

/// A "multipart/form-data" body, with a random boundary.
class MultipartForm {
public:
    MultipartForm();

    void AddField(std::string_view name, std::string_view content,
                  std::string_view contentType = {});
    void AddFile(std::string_view name, ByteSpan content, std::string_view fileName,
                 std::string_view contentType);

    const std::string& GetBoundary() const { return m_Boundary; }
    std::string GetContentType() const;
    std::string GetBody() const;

private:
    void AddSection(std::string_view disposition, std::string_view contentType,
                    std::string_view content);

    std::string m_Boundary;
    std::string m_Sections;
};

/// What to ask of a server; see Web::Send.
struct WebRequest {
    std::string url;
    std::string method = "GET";
    WebHeaders headers;
    std::string body;
    /// For the whole exchange, in real seconds. With 0 only a server that falls silent ends it.
    float timeout = 0;

    void SetBody(std::string content, std::string_view contentType);
    void SetForm(const MultipartForm& form);
};

struct WebReply {
    /// 0 when no reply came.
    int status = 0;
    /// Why no reply came, or the status line ("HTTP/1.1 404 Not Found") from 400 up; else empty.
    std::string error;
    WebHeaders headers;
    std::string body;

    bool HasError() const { return !error.empty(); }
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    /// For Picture::Decode, Texture and AudioClip::FromBytes.
    ByteSpan GetBytes() const { return ViewAsBytes(body); }
};

}
