#pragma once

#include <GLES3/gl3.h>

#include <memory>

namespace host {

/// Expires with a device. Assets may outlive theirs, and must then leave OpenGL alone.
using GlLife = std::weak_ptr<void>;

/// Owns one OpenGL object.
class GlName {
public:
    using Create = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(GlLife life, Create create, Delete destroy) : life_(std::move(life)), delete_(destroy) { create(1, &name_); }
    ~GlName() {
        if (!life_.expired()) delete_(1, &name_);
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name_; }

private:
    GlLife life_;
    Delete delete_;
    GLuint name_ = 0;
};

}  // namespace host
