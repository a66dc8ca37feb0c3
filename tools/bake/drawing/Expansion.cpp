/*
 * Builds one SVG document by copying elements out of source files and filling in variables and
 * expressions on the way. The entry point lays out the root and a store for borrowed things, then
 * expands the called drawing; a part leads back into the same expansion, so drawings nest by
 * recursion. Each drawing gathers its ids and references while it is copied and resolves the
 * references last. The document, the stack of folders and the serial number are members that are
 * not reset, so an object serves for a single run.
 */
#include "bake/drawing/Expansion.h"

#include "bake/drawing/Drawings.h"
#include "bake/drawing/Expression.h"
#include "bake/drawing/Lettering.h"
#include "bake/drawing/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

// Compared with the stack of folders, which begins with that of the origin and grows by one for
// each open drawing or import. Without imports, the 25th drawing inside one another is refused.
constexpr size_t DEEPEST_NESTING = 24;
constexpr double LARGEST_SIDE = 8192;
constexpr std::string_view URL = "url(#";

/// The one parameter that every drawing takes: the colour of what it stands on.
constexpr const char* GROUND = "ground";
constexpr const char* DEFAULT_GROUND = "brown";

/// Gives a root the size or the view box that it leaves out.
void completeSize(Parameters& root) {
    // If either side is missing, both come from the view box: "0 0 40 30" gives 40 and 30, even
    // over a width that was written. The four numbers must be parted by blanks.
    if (!root.contains("width") || !root.contains("height")) {
        std::string left, top;
        if (!(std::istringstream(root["viewBox"]) >> left >> top >> root["width"] >> root["height"]))
            throw std::runtime_error("a drawing needs a width and a height, or a view box");
    }
    for (const char* side : {"width", "height"}) {
        if (const double length = requireNumber(root[side]); length <= 0 || length > LARGEST_SIDE)
            throw std::runtime_error(fmt::format("the {} is {}", side, length));
    }
    // Has no effect on a view box that is already there.
    root.emplace("viewBox", "0 0 " + root["width"] + " " + root["height"]);
    // The outermost root states the namespace itself, and xlink:href has been renamed to href, so
    // no declaration is needed.
    std::erase_if(root, [](const auto& attribute) { return attribute.first.starts_with("xmlns"); });
}

/// Where the id that an attribute refers to begins, if it refers to one.
size_t referenceStart(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()) == "href" && value.starts_with('#'))
        return 1;
    const size_t url = value.find(URL);
    return url == std::string_view::npos ? url : url + URL.size();
}

/// Removes from a <part>'s attributes those that belong to the group around it.
Parameters takeWrapping(Parameters& attributes) {
    Parameters wrapping;
    for (const char* name : {"id", "opacity", "filter", "transform", "clip-path", "mask"}) {
        if (std::string value = takeText(attributes, name); !value.empty())
            wrapping[name] = std::move(value);
    }
    if (const auto filter = wrapping.find("filter"); filter != wrapping.end()) {
        std::string& name = filter->second;
        // A filter may be given by its bare name: "shadow" and "#shadow" both become
        // "url(#shadow)", while "none" stays.
        if (name != "none" && !name.starts_with(URL))
            name = fmt::format("{}{})", URL, name.substr(name.starts_with('#') ? 1 : 0));
    }
    return wrapping;
}

} // namespace

Drawing Expansion::run(const Call& call, const Origin& origin) {
    variables_ = call.variables;
    folders_ = {origin.file.parent_path()};
    pugi::xml_node svg = document_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // Created before the drawing is expanded, so it stands ahead of the content that uses it.
    borrowed_ = svg.append_child("defs");
    expandDrawing(call, svg, "");

    const double width = svg.attribute("width").as_double();
    // Sides are rounded up so that nothing is cut off: 40.2 becomes 41. A root without an advance
    // moves the pen by its width, rounded to the nearest whole number.
    return {.svg = markupOf(svg),
            .width = static_cast<int>(std::ceil(width)),
            .height = static_cast<int>(std::ceil(svg.attribute("height").as_double())),
            .advance = static_cast<int>(std::lround(svg.attribute("advance").as_double(width))),
            .origin = origin};
}

void Expansion::expandDrawing(const Call& call, pugi::xml_node svg, const std::string& prefix) {
    if (folders_.size() > DEEPEST_NESTING)
        throw std::runtime_error(call.drawing + " is a part of itself");
    const fs::path path = drawings_.find(call.drawing, folders_);
    const SvgFile& file = open(path);
    const Scope scope = scopeOf(file, call.parameters);
    Instance instance{.prefix = prefix};
    const Context context{file, scope, instance};

    blaming(file.originOf(file.root()), [&] {
        Parameters root = attributesOf(file.root(), scope);
        completeSize(root);
        setAttributes(svg, root, file.root(), context);
    });
    // Pushed after the drawing itself was found, so the call is looked up from the caller's
    // folders and the contents from the drawing's own.
    folders_.push_back(path.parent_path());
    expandChildren(file.root(), svg, context);
    folders_.pop_back();

    // Waits until all children are copied, because an id may stand behind its first use or come
    // from a later import.
    for (const Reference& reference : instance.references) {
        try {
            resolve(reference.attribute, instance);
        } catch (const std::runtime_error& fault) {
            throw SourceError(reference.file->originOf(reference.source), fault.what());
        }
    }
}

void Expansion::expandChildren(pugi::xml_node source, pugi::xml_node target, const Context& context) {
    for (const pugi::xml_node child : source.children()) {
        // The innermost element that fails gives its place to the fault; the levels above pass it
        // on unchanged.
        try {
            expandElement(child, target, context);
        } catch (const SourceError&) {
            throw;
        } catch (const std::runtime_error& fault) {
            throw SourceError(context.file.originOf(child), fault.what());
        }
    }
}

void Expansion::expandElement(pugi::xml_node source, pugi::xml_node target, const Context& context) {
    const std::string_view name = source.name();
    const pugi::xml_attribute condition = source.attribute("if");
    // The condition comes before the choice of element, so it works on repeats, imports and parts
    // too, and a false one drops the whole subtree. Parameter declarations are read by scopeOf and
    // are not copied.
    if (name == "params" || (condition && !context.scope.holds(withVariables(condition.value(), variables_))))
        return;

    // Text and other nodes that are not elements are copied as written, without variables or
    // expressions.
    if (source.type() != pugi::node_element) {
        target.append_copy(source);
    } else if (name == "repeat") {
        expandRepeat(source, target, context);
    } else if (name == "import") {
        expandImport(source, context);
    } else if (name == "part") {
        expandPart(source, target, context);
    } else if (name == "lettering") {
        expandLettering(source, target, context);
    } else {
        const pugi::xml_node copy = target.append_child(source.name());
        setAttributes(copy, attributesOf(source, context.scope), source, context);
        expandChildren(source, copy, context);
    }
}

void Expansion::expandRepeat(pugi::xml_node source, pugi::xml_node target, const Context& context) {
    Parameters attributes = attributesOf(source, context.scope);
    const double count = requireNumber(attributes["count"]);
    const std::string counter = takeText(attributes, "as", "i");
    // A copy, so the counter ends with the repeat, and an inner repeat can reuse its name without
    // disturbing the outer one.
    Scope inner = context.scope;
    // A count of 3 runs with 0, 1 and 2; zero or less gives nothing.
    for (int i = 0; i < count; ++i) {
        inner.values[counter] = std::to_string(i);
        expandChildren(source, target, {context.file, inner, context.instance});
    }
}

void Expansion::expandImport(pugi::xml_node source, const Context& context) {
    const fs::path path = drawings_.find(attributesOf(source, context.scope)["src"], folders_);
    // Noted before the file is expanded, so files that import each other come to an end.
    if (!context.instance.imports.insert(path).second)
        return;
    const SvgFile& file = open(path);
    folders_.push_back(path.parent_path());
    // The contents go to the store of borrowed things, not to where the import stands. They share
    // the importer's instance, and so its id prefix, but see the defaults of their own file
    // instead of the importer's values.
    expandChildren(file.root(), borrowed_, {file, scopeOf(file, {}), context.instance});
    folders_.pop_back();
}

void Expansion::expandPart(pugi::xml_node source, pugi::xml_node target, const Context& context) {
    Parameters attributes = attributesOf(source, context.scope);
    Call call = parseCall(takeText(attributes, "src"));
    const double x = takeNumber(attributes, "x", 0);
    const double y = takeNumber(attributes, "y", 0);
    const double size = takeNumber(attributes, "size", 0);
    const double rotation = takeNumber(attributes, "rotate", 0);
    const double mirror = takeNumber(attributes, "flip", 0) != 0 ? -1 : 1;
    double scale = takeNumber(attributes, "scale", 1);
    const std::string box = takeText(attributes, "within");
    pugi::xml_node group = target.append_child("g");
    setAttributes(group, takeWrapping(attributes), source, context);
    // All that places the part has been taken by now; the rest becomes parameters of the drawing.
    // Merging does not overwrite, so a value written within "src" wins over an attribute of the
    // same name.
    call.parameters.merge(attributes);

    const pugi::xml_node part = partFor(call);
    const double width = part.first_child().attribute("width").as_double();
    const double height = part.first_child().attribute("height").as_double();
    // A size of 50 for a part of 200 by 100 gives 50 / 200 = 0.25, multiplied by any scale asked
    // for.
    if (size > 0)
        scale *= size / std::max(width, height);
    if (std::string_view sides = box; !sides.empty()) {
        const double across = requireNumber(takeWord(sides)) / width;
        // The tighter side decides: "100 30" around a part of 200 by 100 gives the smaller of 0.5
        // and 0.3. This multiplies a scale or size given as well.
        scale *= std::min(across, requireNumber(takeWord(sides)) / height);
    }

    pugi::xml_node use = group.append_child("use");
    use.append_attribute("href") = fmt::format("#{}", part.attribute("id").value()).c_str();
    // Applied from right to left: the part's centre moves to the origin, is scaled and mirrored,
    // then turned, then moved. So x and y say where the centre lies, and turning leaves it there.
    use.append_attribute("transform") =
        fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})", x, y, rotation,
                    scale * mirror, scale, -width / 2, -height / 2)
            .c_str();
}

pugi::xml_node Expansion::partFor(const Call& call) {
    // The key holds the path that was found, so two spellings of one file share a part. Variables
    // can stay out of it, as they are the same for the whole run.
    const std::pair key(drawings_.find(call.drawing, folders_), call.parameters);
    if (const auto known = parts_.find(key); known != parts_.end())
        return known->second;

    const std::string id = fmt::format("part.{}", ++serial_);
    pugi::xml_node part = borrowed_.append_child("g");
    part.append_attribute("id") = id.c_str();
    // A part looks the same whatever the group that it is placed in paints with.
    part.append_attribute("style") = "fill:#000;stroke:none;stroke-width:1";
    // The prefix turns an id "leaf" in the first part into "part.1.leaf".
    expandDrawing(call, part.append_child("svg"), id + ".");
    // Noted only once it is complete, so a drawing that contains itself keeps nesting until the
    // depth check stops it, instead of referring to an unfinished part.
    return parts_[key] = part;
}

void Expansion::expandLettering(pugi::xml_node source, pugi::xml_node target, const Context& context) {
    Parameters attributes = attributesOf(source, context.scope);
    // Parts and letterings draw on one counter, so no number is given out twice.
    const std::string markup = letteringMarkup(attributes, fmt::format("lettering.{}", ++serial_),
                                               drawings_.typeface(), drawings_.palette());
    pugi::xml_node group = target.append_child("g");
    setAttributes(group, attributes, source, context);
    // Added as it is: its ids get no prefix here, and its references are not listed for resolving.
    group.append_buffer(markup.data(), markup.size());
}

const SvgFile& Expansion::open(const fs::path& path) {
    // The map shares ownership until the expansion ends, so the references and pointers to files
    // in contexts and references stay valid while it grows.
    std::shared_ptr<const SvgFile>& file = files_[path];
    if (!file)
        file = std::make_shared<SvgFile>(path);
    return *file;
}

Scope Expansion::scopeOf(const SvgFile& file, Parameters given) const {
    Scope scope{drawings_.palette(), drawings_.typeface(), {}};
    scope.values[GROUND] = takeText(given, GROUND, DEFAULT_GROUND);
    const pugi::xml_node declared = file.root().child("params");
    // Defaults are worked out in the order written, so each can use the ground and the parameters
    // before it. A given value is taken as it stands, even if empty.
    for (const pugi::xml_attribute parameter : declared.attributes()) {
        const auto entry = given.extract(parameter.name());
        scope.values[parameter.name()] = entry ? entry.mapped() : blaming(file.originOf(declared), [&] {
            return scope.interpolate(withVariables(parameter.value(), variables_));
        });
    }
    // Whatever the file did not declare is refused, which catches misspelt names.
    if (!given.empty()) {
        throw std::runtime_error(fmt::format("{} has no parameter '{}'",
                                             file.originOf(declared).file.filename().string(),
                                             given.begin()->first));
    }
    return scope;
}

Parameters Expansion::attributesOf(pugi::xml_node source, const Scope& scope) const {
    Parameters attributes;
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string name = attribute.name();
        if (name != "if")
            attributes[name == "xlink:href" ? "href" : name] =
                scope.interpolate(withVariables(attribute.value(), variables_));
    }
    return attributes;
}

void Expansion::setAttributes(pugi::xml_node element, const Parameters& attributes, pugi::xml_node source,
                              const Context& context) {
    for (const auto& [name, value] : attributes) {
        pugi::xml_attribute attribute = element.append_attribute(name.c_str());
        attribute = (name == "id" ? context.instance.prefix + value : value).c_str();
        // Noted without the prefix, because references are matched by the id as written.
        if (name == "id")
            context.instance.ids.insert(value);
        else if (referenceStart(attribute) != std::string::npos)
            context.instance.references.push_back({attribute, &context.file, source});
    }
}

void Expansion::resolve(pugi::xml_attribute reference, const Instance& instance) {
    std::string value = reference.value();
    const size_t start = referenceStart(reference);
    // For "#a" there is no bracket, and the overlong length is cut at the end of the text. In a
    // part with the prefix "part.1.", "url(#a)" becomes "url(#part.1.a)" if the drawing has that
    // id, or else "url(#kit.a)".
    const std::string id = value.substr(start, value.find(')', start) - start);
    value.replace(start, id.size(), instance.ids.contains(id) ? instance.prefix + id : borrowDefinition(id));
    reference = value.c_str();
}

std::string Expansion::borrowDefinition(const std::string& id) {
    const auto definition = drawings_.definitions().find(id);
    if (definition == drawings_.definitions().end())
        throw std::runtime_error("nothing has the id '" + id + "'");
    std::string borrowedId = "kit." + id;
    // The first use copies the definition into the document and renames it; later uses share that
    // copy.
    if (borrowedIds_.insert(id).second) {
        borrowed_.append_buffer(definition->second.data(), definition->second.size());
        borrowed_.last_child().attribute("id") = borrowedId.c_str();
    }
    return borrowedId;
}

} // namespace quillomo
