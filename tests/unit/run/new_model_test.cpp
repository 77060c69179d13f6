// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// A model this build does not list, added by the test as its own driver: start-up, the poller,
// the port, the not-found message and the shutdown all reach it through the same calls as the
// built-in models, with nothing else changed.
#include <gtest/gtest.h>

#include "run/device_absent.h"
#include "run/driver_table.h"
#include "run_fixture.h"

namespace padix::run::testing {
namespace {

// A pad of 0..1000 units whose readings come in as the scripted device's tablet reading.
class Pad1000 final : public DriverModel {
 public:
  const char* model() const override { return "PAD1000"; }
  Entrada entrada() const override { return Entrada::Joystick; }
  Lectura llegeix(Dispositiu& d, Poller&) override {
    std::int32_t x = 0, y = 0;
    if (d.llegeix_tauleta(x, y) == 0) return {};
    return {-1, {static_cast<i16>(x * 120 / 1000), static_cast<i16>(y * 120 / 1000)}};
  }
  bool mostreja(Dispositiu&, Poller&) override {
    ++samples;
    return true;
  }
  i16 port(Dispositiu*, i16) const override { return 5; }
  std::string titol_absent() const override { return "No pad"; }
  std::string lloc(i16, const std::string& path) const override { return "the pad at " + path; }
  std::string que_comprovar() const override { return "Plug the pad in."; }
  int samples = 0;
};

class NewModel : public ::testing::Test, public RunFixture {
 protected:
  NewModel() {
    devices.afegeix_model(pad);
    // Served like any joystick model: the access of its kind.
    devices.registra(Entrada::Joystick, std::unique_ptr<Dispositiu>(access));
    poller.model = "PAD1000";
  }
  Pad1000 pad;
  ScriptedDevice* access = new ScriptedDevice;
};

TEST_F(NewModel, OpensReadsInTemplateUnitsAndCloses) {
  add_area(70, 10, 110, 50, "p");
  ASSERT_TRUE(inicia_dispositiu(devices, "PAD1000", 4, 250));
  EXPECT_EQ(access->opened_port, 4);
  EXPECT_EQ(access->opened_delay, 250);
  EXPECT_EQ(consulta_port(devices, "PAD1000", 4), i16{5});
  EXPECT_EQ(device.opened_port, -99) << "the touch tablet's access stays untouched";

  access->press(750, 250);  // template point 90, 30
  const Lectura l = poller.llegeix_posicio();
  EXPECT_EQ(l.resultat, -1);
  EXPECT_EQ(l.punt, (Posicio{90, 30}));
  ticks(3);
  EXPECT_EQ(typed(), "p");

  poller.set_timer3(true, 100);
  poller.tick_timer3();
  EXPECT_EQ(pad.samples, 1);
  EXPECT_TRUE(window.timer3.enabled) << "a model that samples keeps its sampler";

  tanca_dispositiu(devices, "PAD1000");
  EXPECT_EQ(access->closes, 1);
  EXPECT_TRUE(es_entrada(devices, "PAD1000", Entrada::Joystick));
}

TEST_F(NewModel, NotFoundSaysWhatItsDriverDescribes) {
  access->present = false;
  EXPECT_FALSE(inicia_dispositiu(devices, "PAD1000", 3, 0));
  const AvisAbsencia a = avis_dispositiu_absent(devices.model("PAD1000"), "PAD1000", 3, "/dev/pad0", "");
  EXPECT_EQ(a.titol, "No pad");
  EXPECT_EQ(a.text.rfind("No pad\n\nModel PAD1000; s'ha buscat a the pad at /dev/pad0.\nPlug the pad in.", 0), 0u)
      << a.text;
}

// A model that is neither built in nor added stays unknown everywhere.
TEST_F(NewModel, AKeywordWithoutADriverIsNoDevice) {
  devices.registra("OTHER", std::make_unique<ScriptedDevice>());
  EXPECT_EQ(driver_integrat("PAD1000"), nullptr);
  EXPECT_FALSE(inicia_dispositiu(devices, "OTHER", 3, 0));
  EXPECT_EQ(consulta_port(devices, "OTHER", 3), std::nullopt);
  poller.model = "OTHER";
  EXPECT_EQ(poller.llegeix_posicio().resultat, 0);
}

}  // namespace
}  // namespace padix::run::testing
