# The everyday commands. Each installs the Debian packages that it lacks.

# How many compile at once. The tests run as many of their processes at once as the memory holds, at most JOBS: see
# tools/test-jobs.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# The preset that `make gallery` and `make smoke` build with. CI names "asan", so as to build only once.
PRESET ?= dev
# How long `make fuzz` feeds the drawing of pictures.
FUZZ_SECONDS ?= 600

# $(call build,PRESET,TARGET)
define build
	@tools/install-packages build
	@test -f build/$(1)/build.ninja || cmake --preset $(1)
	cmake --build --preset $(1) --parallel $(JOBS) --target $(2)
endef

.DEFAULT_GOAL := help
.NOTPARALLEL:
.PHONY: help run test gallery smoke soak fuzz bench lint format sounds icons install package clean

help: ## list these commands
	@sed -n 's/^\([a-z]*\):.*## /make \1\t/p' Makefile | expand -t 15

run: ## build the game and play; options go in ARGS, as in ARGS="--size 1600x1200"
	$(call build,release,curio)
	build/release/curio $(ARGS)

test: ## run all tests under AddressSanitizer and UBSan
	$(call build,asan,all)
	@tools/install-packages smoke
	@jobs=$$(tools/test-jobs $(JOBS)); echo "ctest: $$jobs at once"; ctest --preset asan --parallel $$jobs --no-tests=error

gallery: ## paint every screen, dialog and control into build/gallery/
	$(call build,$(PRESET),gallery)
	rm -rf build/gallery
	tools/run-shards $(JOBS) build/$(PRESET)/gallery

smoke: ## start the real program on a virtual display, click in it and stop it
	$(call build,$(PRESET),curio)
	@tools/install-packages smoke
	tools/smoke-test build/$(PRESET)/curio

soak: ## let a random player make 100,000 inputs, under the sanitizers
	$(call build,asan,game_tests)
	CURIO_SOAK_INPUTS=100000 tools/run-shards $(JOBS) build/asan/game_tests --gtest_filter='*Soak*'

fuzz: ## feed what the game reads with 1,000,000 inputs made from the pack and a save, then its drawing of pictures with inputs guided by what they reach for FUZZ_SECONDS, under the sanitizers; new ones each time, or those of CURIO_FUZZ_SEED=N
	$(call build,asan,storage_tests game_tests)
	@tools/install-packages fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS) --target picture_fuzzer
	seed=$${CURIO_FUZZ_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; echo "CURIO_FUZZ_SEED=$$seed"; \
		export CURIO_FUZZ_SEED=$$seed CURIO_FUZZ_INPUTS=1000000; \
		tools/run-shards $(JOBS) build/asan/storage_tests --gtest_filter='*Fuzz*' && \
		tools/run-shards $(JOBS) build/asan/game_tests --gtest_filter='*Fuzz*' && \
		tools/fuzz-pictures build/fuzz/picture_fuzzer $(FUZZ_SECONDS) $(JOBS) $$seed

bench: ## run the benchmarks and hold them to their limits, the real program's memory too
	$(call build,release,curio_bench curio)
	cd build/release && ./curio_bench --benchmark_repetitions=5 --benchmark_min_time=0.1 \
		--benchmark_enable_random_interleaving=true
	@tools/install-packages smoke
	tools/peak-memory build/release/curio 1024x768
	tools/peak-memory build/release/curio 1920x1080
	tools/processor-time build/release/curio 1920x1080

lint: ## check the format and the floors
	@tools/install-packages lint
	tools/check-floors
	tools/format --check

format: ## format every C++ file
	@tools/install-packages lint
	tools/format

install: ## install the game under PREFIX (by default /usr/local): the program, its pack, its menu entry and icon
	$(call build,release,curio)
	cmake --install build/release --prefix $(PREFIX)

package: ## build a Debian package of the game into build/release/, and check it in a scratch root
	$(call build,release,curio)
	@tools/install-packages package
	cd build/release && cpack -G DEB
	tools/check-package build/release/curio_*.deb

icons: ## draw the launcher icon anew at every size
	@tools/install-packages icons
	tools/make-icons

sounds: ## synthesise the sounds anew
	@tools/install-packages sounds
	tools/make-sounds

clean: ## remove all that was built
	rm -rf build
