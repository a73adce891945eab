// The shipped car templates, and what a car template may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/spawnable_lot_car_visual.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/catalogs/vantaro_car_data.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

// The asset root is set in the constructor, so it already points at the source tree's assets when
// a test body loads its first record or template.
class CarTemplatesTest : public testing::GameScene {
 protected:
  CarTemplatesTest() {
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
  }
};

TEST_F(CarTemplatesTest, EveryCarRecordNamesAVisualWithABodyToPaint) {
  auto cars = engine::AssetDatabase::Load<VantaroCarData>("Records/VantaroCarData");
  ASSERT_TRUE(cars);
  // A short or empty list would let the loop pass with little or nothing checked, so the number of
  // cars is asserted first.
  ASSERT_GE(cars->Cars().size(), 3u);
  for (const CarData& car : cars->Cars()) {
    SCOPED_TRACE(car.CarName);
    engine::Entity* model = engine::InstantiateTemplate(car.Visual);
    ASSERT_NE(model, nullptr);
    auto* visual = model->GetComponent<SpawnableLotCarVisual>();
    ASSERT_NE(visual, nullptr);
    engine::MeshRenderer* body = visual->BodyRenderer();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->GetMesh()->TriangleCount(), 100);  // body, cabin and four wheels
    // The paint is tied to the record by name: a car called "Taxi_01" must come with a first
    // material called "Paint/Taxi_01", so renaming one means renaming the other.
    EXPECT_EQ(body->SharedMaterial(0)->name, "Paint/" + car.CarName);
  }
}

// Width and height of a PNG, from its header; zero when the file is none.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& file) {
  // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
  // type, then the width at 16 and the height at 20.
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A file that is missing or shorter than 24 bytes leaves the stream failed, so !in covers both
  // before the signature is compared.
  if (!in || !std::equal(std::begin(signature), std::end(signature), header.begin())) return {};
  // PNG stores numbers with the high byte first: 00 00 01 00 gives 256. The bytes are widened to
  // unsigned before the shift, as a high byte moved up by 24 could overflow a signed int.
  auto word = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

TEST_F(CarTemplatesTest, EveryCarHasAModelOfItsOwnTheSizeOfACarAndItsSquareIcon) {
  auto cars = engine::AssetDatabase::Load<VantaroCarData>("Records/VantaroCarData");
  ASSERT_TRUE(cars);
  // Meshes are compared by address, so two cars count as sharing a model when they point at the
  // same mesh object, not when the shapes merely look alike.
  std::set<const engine::Mesh*> models;
  for (const CarData& car : cars->Cars()) {
    SCOPED_TRACE(car.CarName);
    engine::Entity* model = engine::InstantiateTemplate(car.Visual);
    ASSERT_NE(model, nullptr);
    const engine::Mesh* mesh =
        model->GetComponent<SpawnableLotCarVisual>()->BodyRenderer()->GetMesh();
    EXPECT_TRUE(models.insert(mesh).second) << "another car has the same model";
    // Within the lot's slots and the cars' collider (0.8 by 1.5), on its wheels.
    engine::Vec3 low{1e9f}, high{-1e9f};
    // The bounds start inverted, so the first vertex replaces both. A mesh without vertices keeps
    // low.y at 1e9 and fails the check on the wheels' height.
    for (const engine::Vec3& p : mesh->positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    // This takes the farther side from the origin, not the width: a body from -0.5 to 0.3 is 0.8
    // wide but gives 0.5 and fails, because it sits off centre.
    EXPECT_LE(std::max(-low.x, high.x), 0.47f);
    EXPECT_LE(std::max(-low.z, high.z), 0.8f);
    EXPECT_NEAR(low.y, 0, 0.02f);
    EXPECT_LE(high.y, 1.0f);

    const auto icon =
        std::filesystem::path(VANTARO_SOURCE_DIR) / "assets/Sprites" / (car.CarIcon + ".png");
    const std::array<std::uint32_t, 2> size = PngSize(icon);
    // A missing icon comes back as 0 by 0, which would pass the square check alone, so the minimum
    // is what catches it.
    EXPECT_GE(size[0], 64u) << icon << " is missing or no PNG (run vantaro_car_icons)";
    EXPECT_EQ(size[0], size[1]);
  }
}

TEST_F(CarTemplatesTest, LotAndTrafficCarsStandOnTheirLayersWithBodiesAndBoxes) {
  struct Case {
    const char* name;
    int layer;
    bool gravity;
  };
  for (const Case& c :
       {Case{"Templates/Cars/LotCar", 6, false}, Case{"Templates/Cars/TrafficCar", 7, true}}) {
    SCOPED_TRACE(c.name);
    engine::Entity* car = engine::InstantiateTemplate(c.name);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Layer(), c.layer);
    auto* body = car->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->UseGravity(), c.gravity);
    ASSERT_NE(car->GetComponent<engine::BoxCollider>(), nullptr);
    // Looking the car up by its base type lets one loop check both templates.
    auto* base = car->GetComponent<CarBaseBehaviour>();
    ASSERT_NE(base, nullptr);
    EXPECT_NE(base->BodyRenderer(), nullptr);
    EXPECT_EQ(base->lights.size(), 4u);
    EXPECT_EQ(base->dolly.Get(), car->GetComponent<DollyCartCustom>());
  }
  auto* lotCar =
      engine::InstantiateTemplate("Templates/Cars/LotCar")->GetComponent<LotCarBehaviour>();
  EXPECT_EQ(lotCar->_raycastPoints.points.size(), 4u);
  EXPECT_EQ(lotCar->selfRigidbody.Get(), lotCar->GetComponent<engine::Rigidbody>());
  EXPECT_NE(lotCar->trailsParent.Get(), nullptr);
}

TEST_F(CarTemplatesTest, ACarWithMoreRayPointsThanProposalsIsRefusedByName) {
  engine::testing::TempAssets assets;
  // Builds a template whose ray points refer to its children by name. For two points the
  // references are "P0", "P1" and the children carry the same names, so the number of points is
  // the only thing that differs between the two files.
  auto carWith = [](int points) {
    std::string refs, children;
    for (int i = 0; i < points; ++i) {
      refs += (i ? ", " : "") + std::string("\"P") + std::to_string(i) + "\"";
      children += (i ? ", " : "") + std::string("{\"name\": \"P") + std::to_string(i) + "\"}";
    }
    return R"({"components": [{"type": "LotCarBehaviour", "_raycastPoints": [)" + refs +
           R"(]}], "children": [)" + children + "]}";
  };
  assets.Write("Templates/FifteenPoints.json", carWith(15));
  assets.Write("Templates/SixteenPoints.json", carWith(16));
  engine::AssetError error;
  EXPECT_TRUE(engine::AssetDatabase::TryLoad<engine::Template>("Templates/FifteenPoints", error));
  // 15 and 16 sit on either side of the limit. Both loads share one error object, and the checks
  // below read what the refused load put there.
  EXPECT_FALSE(engine::AssetDatabase::TryLoad<engine::Template>("Templates/SixteenPoints", error));
  EXPECT_EQ(error.file, "Templates/SixteenPoints.json");
  EXPECT_NE(error.field.find("_raycastPoints"), std::string::npos);
  EXPECT_NE(error.problem.find("at most 15 ray points, got 16"), std::string::npos);
}

}  // namespace
}  // namespace vantaro
