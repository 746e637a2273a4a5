#pragma once

#include "services/web/http/http_message.h"
#include "services/web/store/database.h"

namespace Services {

struct WebContext;

/// The account that a request's token stands for.
struct Caller {
    int64_t id = 0;
    std::string name;
    bool isStaff = false;
    bool isBanned = false;
};

/// One request being answered: what it asks, who asks, and its transaction. Every reader refuses
/// the request when its value is missing or malformed.
class ApiCall {
public:
    ApiCall(WebContext& webContext, const IncomingRequest& incoming);

    WebContext& context;
    const IncomingRequest& request;
    /// The clock when the request came.
    const int64_t nowMs;
    /// Id 0 when the route takes no token or none was sent.
    Caller caller;
    std::map<std::string, std::string> pathValues;

    /// The first use begins the transaction.
    Database& Db();
    /// Ends the transaction, if there is one, and keeps its changes.
    void Commit();

    const std::string& Path(const std::string& name) const { return pathValues.at(name); }
    bool HasQuery(const std::string& name) const { return request.query.contains(name); }
    /// Empty when absent.
    std::string Query(const std::string& name) const;
    std::string Header(const std::string& lowerCaseName) const;
    int64_t QueryNumber(const std::string& name) const;
    int64_t QueryNumber(const std::string& name, int64_t whenAbsent) const;
    bool QueryFlag(const std::string& name) const;
    /// The items between commas as a JSON list, for `json_each`; null when there is none.
    Value QueryList(const std::string& name) const;
    /// The first row of the page that "pageNumber" names, counting from 0.
    int64_t PageOffset(int64_t pageSize) const;

    Value JsonBody() const;
    std::string TextBody(size_t maxCharacters) const;
    const FormPart* FindPart(std::string_view name) const;
    Value JsonPart(std::string_view name) const;

    /// The id of the account with this name; refuses with 404 when there is none.
    int64_t FindAccount(const std::string& name);
    /// This server's address as the caller reaches it, with a closing "/".
    std::string GetBaseUrl() const;

private:
    std::optional<Database::Transaction> m_Transaction;
};

int64_t ReadNumber(std::string_view text, std::string_view what);
/// Refuses a text that is not UTF-8 or is too long.
std::string CheckText(std::string text, std::string_view what, size_t maxCharacters);
/// An absent or null member reads as an empty text.
std::string ReadText(const Value& object, std::string_view member, size_t maxCharacters);
int64_t ReadInteger(const Value& object, std::string_view member, int64_t least, int64_t most);
bool ReadFlag(const Value& object, std::string_view member);

}
