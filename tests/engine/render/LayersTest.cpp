/*
 * Checks that layers, sorting layers and material properties can be looked up by name, including
 * names that were not defined. Layer and sorting names are set through static calls, so they are
 * shared by the tests in this process, while a float value belongs to one material.
 */
#include <gtest/gtest.h>

#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::LayerMask;

TEST(LayersTest, ObjectsAreOnDefaultUntilSetAndMasksNameLayers) {
    eng::test::SceneFixture f;
    eng::test::LogCapture log;
    LayerMask::Define(8, "Board");
    eng::GameObject& cell = f.Root("Cell");
    EXPECT_EQ(eng::LayerOf(cell), LayerMask::Default);
    eng::SetLayer(cell, LayerMask::NameToLayer("Board"));
    EXPECT_EQ(eng::LayerOf(cell), 8);
    // An index out of range changes nothing: the object stays on 8 and one error is logged.
    eng::SetLayer(cell, 40);
    EXPECT_EQ(eng::LayerOf(cell), 8);
    EXPECT_EQ(log.Errors(), 1u);
    // A name without a layer adds no bit, so the mask holds bits 8 and 5 alone.
    EXPECT_EQ(LayerMask::GetMask({"Board", "UI", "missing"}), (1 << 8) | (1 << 5));
    EXPECT_EQ(LayerMask::NameToLayer("missing"), -1);
    EXPECT_FALSE(LayerMask::Contains(LayerMask::DefaultRaycastLayers, LayerMask::IgnoreRaycast));
}

TEST(LayersTest, SortingLayersOrderBackToFrontWithUnknownNamesAsDefault) {
    eng::SortingLayer::Define({"Background", "Default", "Effects"});
    EXPECT_LT(eng::SortingLayer::GetLayerValueFromName("Background"),
              eng::SortingLayer::GetLayerValueFromName("Effects"));
    EXPECT_EQ(eng::SortingLayer::GetLayerValueFromName("nope"),
              eng::SortingLayer::GetLayerValueFromName("Default"));
    // Define replaces the whole list, so this leaves just Default for later tests.
    eng::SortingLayer::Define({"Default"});
}

TEST(MaterialTest, FloatPropertiesReadTheSameByNameAndId) {
    eng::Material m("Vignette");
    const int id = eng::Material::PropertyToID("_DarkFactor");
    EXPECT_EQ(eng::Material::PropertyToID("_DarkFactor"), id);
    EXPECT_NE(eng::Material::PropertyToID("_Other"), id);
    // Asking for an id does not give the material that property.
    EXPECT_FALSE(m.HasProperty(id));
    m.SetFloat("_DarkFactor", 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat(id), 0.4f);
    EXPECT_EQ(m.GetFloat("_Other"), 0);
}

} // namespace
