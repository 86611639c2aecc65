#pragma once

#include <memory>
#include <vector>

namespace engine {

/// The names that a GL context should delete when it next draws. Each context has its own list,
/// so the list also says which context a name belongs to.
struct GlGarbage {
    std::vector<unsigned> textures;
    std::vector<unsigned> framebuffers;
};

/// Owns the name of a GL object. It may be destroyed at any time, with or without a context.
class GlName {
public:
    using List = std::vector<unsigned> GlGarbage::*;

    explicit GlName(List list) : list_(list) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { assign(0, nullptr); }

    unsigned get() const { return name_; }
    bool belongsTo(const std::shared_ptr<GlGarbage>& context) const { return context_ == context; }

    void assign(unsigned name, std::shared_ptr<GlGarbage> context) {
        if (context_) ((*context_).*list_).push_back(name_);
        name_ = name;
        context_ = std::move(context);
    }

private:
    List list_;
    unsigned name_ = 0;
    std::shared_ptr<GlGarbage> context_;
};

}  // namespace engine
