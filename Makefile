# The README's commands: make run, make test, make bench.
BUILD       ?= build
BUILD_BENCH ?= build-release
JOBS        ?= $(shell nproc)

.PHONY: deps build run test bench screenshot install package clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRUHOVKA_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/pruhovka

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DPRUHOVKA_TESTS=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target pruhovka_bench pruhovka_model_bench pruhovka
	./$(BUILD_BENCH)/bench/pruhovka_model_bench
	./$(BUILD_BENCH)/bench/pruhovka_bench

clean:
	rm -rf $(BUILD) $(BUILD_BENCH) build-asan

screenshot: build
	bash tools/screenshot.sh $(BUILD)/app/pruhovka docs/screenshot.png
	bash tools/screenshot-tools.sh $(BUILD)/app/pruhovka docs/tools.png
	bash tools/screenshot-projector.sh $(BUILD)/app/pruhovka docs/projector.png
	bash tools/screenshot-sources.sh $(BUILD)/app/pruhovka docs/sources-white.png white
	bash tools/screenshot-sources.sh $(BUILD)/app/pruhovka docs/sources-sodium.png sodium
	bash tools/screenshot-measure.sh $(BUILD)/app/pruhovka docs/measure.png
	bash tools/screenshot-screen.sh $(BUILD)/app/pruhovka docs/screen.png
	bash tools/screenshot-nearfield.sh $(BUILD)/app/pruhovka docs/nearfield.png

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

package: build
	cd $(BUILD) && cpack -G DEB
