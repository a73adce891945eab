// Reading a template file into its checked form, in two passes: first the entity tree (so
// references may point anywhere in it, forwards included), then every component's fields.
#include <algorithm>
#include <span>

#include "engine/assets/codec_values.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/physics/layer_matrix.h"

namespace engine {

namespace {

using Keys = std::span<const std::string_view>;
// The keys of an entity; a nested template's are those its root may override.
constexpr std::string_view kEntityKeys[] = {
    "name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
constexpr std::string_view kNestedKeys[] = {"template", "name",     "active",   "layer",
                                            "tag",      "position", "rotation", "scale"};
constexpr int kMaxDepth = 64;  // deeper is a broken file, and would exhaust the stack

bool Contains(Keys keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string UnknownKey(Keys known) {
  std::string text = "unknown key (known: ";
  for (std::size_t i = 0; i < known.size(); ++i) text += (i ? ", " : "") + std::string(known[i]);
  return text + ")";
}

// "Levels/Level1" gives "Level1"; a name with no slash comes back whole.
std::string LastSegment(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Fills one Template from one file's JSON, and is also the scope that reference fields are looked
// up in. It borrows the template, the error and, through the pending list, the JSON document, so
// all three must outlive Run.
class TemplateParser final : public ReferenceScope {
 public:
  TemplateParser(Template& out, AssetError& error) : _out(out), _error(error) {}

  // The child lists are built between the two passes because FindEntity walks them while fields
  // are read. The loop starts at 1 since the root's parent is -1, which is no valid index.
  bool Run(const Json& root) {
    if (!ReadEntity(root, -1, "", "", 0)) return false;
    _children.resize(_out._entities.size());
    for (int i = 1; i < static_cast<int>(_out._entities.size()); ++i) {
      _children[_out._entities[i].parent].push_back(i);
    }
    return ReadFields();
  }

  // Takes one segment at a time, starting from entity 0. "Lot1/Path" finds the root's child Lot1,
  // then that entity's child Path; an empty path stays at the root, and "Lot1/" ends at Lot1. When
  // siblings share a name, the first one in the file wins. The result is an index in _entities, or
  // -1.
  int FindEntity(std::string_view path) const override {
    int current = 0;
    while (!path.empty()) {
      const auto slash = path.find('/');
      const std::string_view name = path.substr(0, slash);
      const auto& children = _children[current];
      auto it = std::find_if(children.begin(), children.end(),
                             [&](int child) { return _out._entities[child].name == name; });
      if (it == children.end()) return -1;
      current = *it;
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
  }

  // The result counts within the entity's own list, not over the whole template. It needs
  // component types only, which the first pass has already stored, so a component whose fields are
  // still unread can be found.
  int FindComponent(int entity, bool (*matches)(const ComponentType&)) const override {
    const auto& components = *_out._entities[entity].components;
    for (int k = 0; k < static_cast<int>(components.size()); ++k) {
      if (matches(*components[k].type)) return k;
    }
    return -1;
  }

 private:
  // A component whose fields wait for the second pass. The list pointer holds because the deque in
  // the template does not move its vectors, but a vector's own elements move as it grows, so the
  // component is kept as an index.
  struct Pending {
    int entity;
    std::vector<Template::ComponentDef>* list;
    int component;
    const Json* json;
  };

  // Returns false so that callers can report and leave in one statement. The file name is not
  // known here; Parse adds it.
  bool FailAt(const std::string& entity, std::string field, std::string problem) {
    _error.entity = entity;
    _error.field = std::move(field);
    _error.problem = std::move(problem);
    return false;
  }
  bool FailAt(const std::string& entity, const ParseContext& context) {
    return FailAt(entity, context.FailedField(), context.Problem());
  }

  // `where` names the entity for errors met before its name is known ("Level/children[2]").
  bool ReadEntity(const Json& json, int parent, const std::string& parentPath,
                  const std::string& where, int depth) {
    const bool isRoot = parent < 0;
    const std::string& at = isRoot ? _out._rootName : where;
    // The root has depth 0, so an entity at depth 64 is accepted and one at 65 is refused.
    // Entities inside a nested template are not counted, as they were read from their own file.
    if (depth > kMaxDepth)
      return FailAt(at, "", "entities nest deeper than " + std::to_string(kMaxDepth));
    if (!json.is_object())
      return FailAt(at, "", "expected an object for an entity, got " + DescribeJson(json));
    if (json.contains("template")) {
      if (isRoot)
        return FailAt(at, "template", "the root of a template cannot be another template");
      return ReadNested(json, parent, parentPath, where);
    }
    for (const auto& [key, value] : json.items()) {
      if (isRoot && key == "name") return FailAt(at, key, "the root takes its name from the file");
      if (!Contains(kEntityKeys, key)) return FailAt(at, key, UnknownKey(kEntityKeys));
    }

    Template::EntityDef def;
    if (isRoot) {
      def.name = _out._rootName;
    } else if (!ReadName(json, at, def.name)) {
      return false;
    }
    // Error paths begin with the root's name, as in "Level1/Lot1", while the paths in references
    // leave the root out.
    const std::string path = isRoot ? def.name : parentPath + "/" + def.name;
    if (!ReadCommon(json, path, def)) return false;
    def.parent = parent;
    // The slot this entity will take. Nothing may add an entity between here and the push_back
    // below, or the pending components would be tied to the wrong one.
    const int index = static_cast<int>(_out._entities.size());
    auto& components = _out._components.emplace_back();
    def.components = &components;
    if (!ReadComponentTypes(json, path, index, components)) return false;
    // Stored before its children are read, so a parent's index is lower than its children's and
    // the list stays depth first.
    _out._entities.push_back(std::move(def));
    // Nested templates add entities without paths, so the resize fills their slots with empty
    // strings and keeps both lists in step. Those slots are not used for field errors, because
    // pending components come from this file's entities alone.
    _paths.resize(_out._entities.size());
    _paths[index] = path;

    auto children = json.find("children");
    if (children == json.end()) return true;
    if (!children->is_array())
      return FailAt(path, "children",
                    "expected an array of entities, got " + DescribeJson(*children));
    for (std::size_t i = 0; i < children->size(); ++i) {
      if (!ReadEntity((*children)[i], index, path, ChildLabel((*children)[i], path, i), depth + 1))
        return false;
    }
    return true;
  }

  // Splices an already checked template in under `parent`. Entities are copied, while their
  // component lists stay with the nested template and are shared through pointers.
  bool ReadNested(const Json& json, int parent, const std::string& parentPath,
                  const std::string& where) {
    for (const auto& [key, value] : json.items()) {
      if (!Contains(kNestedKeys, key)) {
        return FailAt(where, key,
                      Contains(kEntityKeys, key) ? "a nested template takes no " + key
                                                 : UnknownKey(kNestedKeys));
      }
    }
    // ReadEntity comes here only when the key is present; the const operator[] must not be used
    // with a missing one.
    const Json& name = json["template"];
    if (!name.is_string())
      return FailAt(where, "template", "expected a template name, got " + DescribeJson(name));
    // A separate error, so that the one reported names this file's entity and carries the nested
    // failure as part of its text.
    AssetError inner;
    auto nested = AssetDatabase::TryLoad<Template>(name.get_ref<const std::string&>(), inner);
    if (!nested)
      return FailAt(where, "template", "cannot load " + name.dump() + ": " + inner.ToString());

    // A copy takes the overrides, leaving the loaded template unchanged for others that use it.
    Template::EntityDef root = nested->_entities.front();
    // The name is optional here, but ReadName treats an absent one as an error, so it is called
    // only when the key is there.
    if (json.contains("name") && !ReadName(json, where, root.name)) return false;
    const std::string path = parentPath + "/" + root.name;
    if (!ReadCommon(json, path, root)) return false;

    // Its entities join ours in place; their references keep counting from its root.
    const int base = static_cast<int>(_out._entities.size());
    // With 5 entities already stored, base is 5: the nested root lands in slot 5 under `parent`,
    // an entity whose parent was 0 now has 5, and a bindBase of 0 becomes 5. One that was 2, from
    // a template nested deeper, becomes 7.
    for (const auto& entity : nested->_entities) {
      Template::EntityDef copy = &entity == &nested->_entities.front() ? root : entity;
      copy.parent = copy.parent < 0 ? parent : copy.parent + base;
      copy.bindBase += base;
      _out._entities.push_back(std::move(copy));
    }
    _out._nested.push_back(std::move(nested));
    return true;
  }

  // How errors name a child before its own name is checked: by the name it gives (or, for a
  // nested template, the one it will take), else by its place.
  static std::string ChildLabel(const Json& child, const std::string& parentPath,
                                std::size_t index) {
    if (child.is_object()) {
      auto name = child.find("name");
      if (name != child.end() && name->is_string())
        return parentPath + "/" + name->get<std::string>();
      auto nested = child.find("template");
      if (name == child.end() && nested != child.end() && nested->is_string()) {
        return parentPath + "/" + LastSegment(nested->get<std::string>());
      }
    }
    return parentPath + "/children[" + std::to_string(index) + "]";
  }

  bool ReadName(const Json& json, const std::string& at, std::string& out) {
    auto it = json.find("name");
    if (it == json.end()) return FailAt(at, "name", "an entity needs a name");
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      return FailAt(at, "name", "expected a name, got " + DescribeJson(*it));
    }
    out = it->get<std::string>();
    if (out.find('/') != std::string::npos)
      return FailAt(at, "name", "a name cannot hold '/' (paths use it)");
    return true;
  }

  // The keys an entity and a nested template's root share; absent ones keep `def`'s values.
  bool ReadCommon(const Json& json, const std::string& path, Template::EntityDef& def) {
    ParseContext context;
    // The codec follows from the type of the value, so one lambda serves every key. The && chain
    // below stops at the first key that fails, and the context then describes that failure.
    auto read = [&](const char* key, auto& value) {
      auto it = json.find(key);
      if (it == json.end()) return true;
      auto step = context.Enter(key);
      return Codec<std::decay_t<decltype(value)>>::Parse(*it, context, value);
    };
    const bool ok = read("active", def.active) && read("layer", def.layer) &&
                    read("tag", def.tag) && read("position", def.position) &&
                    read("rotation", def.rotation) && read("scale", def.scale);
    if (!ok) return FailAt(path, context);
    if (!IsValidLayer(def.layer)) {
      return FailAt(path, "layer", std::to_string(def.layer) + " is out of range (0..31)");
    }
    return true;
  }

  // Settles each component's type and enabled flag but leaves its designer fields for ReadFields,
  // since a reference among them may name an entity or component further down the file.
  bool ReadComponentTypes(const Json& json, const std::string& path, int entity,
                          std::vector<Template::ComponentDef>& out) {
    auto list = json.find("components");
    if (list == json.end()) return true;
    if (!list->is_array())
      return FailAt(path, "components",
                    "expected an array of components, got " + DescribeJson(*list));
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& component = (*list)[i];
      const std::string at = "components[" + std::to_string(i) + "]";
      if (!component.is_object())
        return FailAt(path, at, "expected an object, got " + DescribeJson(component));
      auto type = component.find("type");
      if (type == component.end() || !type->is_string())
        return FailAt(path, at + ".type", "a component names its type");
      Template::ComponentDef def;
      def.type = ComponentRegistry::Find(type->get_ref<const std::string&>());
      if (!def.type) return FailAt(path, at + ".type", "unknown component type " + type->dump());
      if (auto enabled = component.find("enabled"); enabled != component.end()) {
        if (!enabled->is_boolean())
          return FailAt(path, at + ".enabled",
                        "expected true or false, got " + DescribeJson(*enabled));
        def.enabled = enabled->get<bool>();
      }
      // The size before the push_back is the index this component is about to get.
      _pending.push_back({entity, &out, static_cast<int>(out.size()), &component});
      out.push_back(std::move(def));
    }
    return true;
  }

  // Runs in file order, so the first bad component in the file is the one reported. Passing `this`
  // to the context gives reference fields the lookups above. "type" and "enabled" were handled in
  // the first pass and are reserved here so they do not count as unknown fields.
  bool ReadFields() {
    for (const Pending& pending : _pending) {
      Template::ComponentDef& def = (*pending.list)[pending.component];
      ParseContext context(this);
      auto step = context.Enter(def.type->name);
      if (!def.type->fields().Parse(*pending.json, context, def.fields, {"type", "enabled"})) {
        return FailAt(_paths[pending.entity], context);
      }
    }
    return true;
  }

  Template& _out;
  AssetError& _error;
  std::vector<Pending> _pending;
  std::vector<std::string> _paths;  // entity paths of this file's entities, for errors
  // For each entity, the indices of its children in file order; empty until the first pass is
  // over.
  std::vector<std::vector<int>> _children;
};

std::shared_ptr<Template> Template::Parse(const std::string& name, const std::string& file,
                                          const Json& json, AssetError& error) {
  // The constructor is private, which rules out make_shared. On failure the half-filled template
  // is dropped with this pointer and the caller gets null.
  std::shared_ptr<Template> parsed(new Template());
  parsed->_name = name;
  parsed->_rootName = LastSegment(name);
  TemplateParser parser(*parsed, error);
  if (!parser.Run(json)) {
    error.file = file;
    return nullptr;
  }
  return parsed;
}

std::shared_ptr<Template> Template::Load(const AssetSource& source, AssetError& error) {
  Json json;
  if (!ReadJsonFile(source, json, error)) return nullptr;
  return Parse(source.name, source.file, json, error);
}

}  // namespace engine
