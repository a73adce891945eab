/*
 * Registers Light by name during static initialization and ties its two field names to their
 * members.
 */
#include "engine/render/light.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"

namespace engine {

static const RegisterComponent<Light> kLightRegistration{"Light"};

void Light::Describe(FieldList<Light>& fields) {
  fields.Add("color", &Light::color).Add("intensity", &Light::intensity);
}

}  // namespace engine
