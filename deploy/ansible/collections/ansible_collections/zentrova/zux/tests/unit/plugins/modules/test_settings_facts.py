# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# The module zentrova.zux.settings_facts against a stand-in for zux: the
# values of zux show --json become the fact, and "-" is refused.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json

from ansible_collections.zentrova.zux.plugins.modules import settings_facts
from ansible_collections.zentrova.zux.tests.unit.plugins.modules.conftest import FakeZux


def test_the_values_of_zux_show_become_the_fact(run_module, tmp_path):
    values = {'Mainboard': 'Ja', 'Diagnose COMX': 'XXXX'}
    zux = FakeZux(out=json.dumps(dict(file='ZENTROVA.INI', values=values)))
    result = run_module(settings_facts.main, dict(path=str(tmp_path / 'ZENTROVA.INI')), zux, check_mode=True)
    assert not result.failed and not result.result['changed']
    assert result.result['ansible_facts'] == dict(zux_values=values)
    assert zux.calls[0]['args'] == ['show', '-f', str(tmp_path / 'ZENTROVA.INI'), '--json']


def test_standard_input_is_refused(run_module):
    zux = FakeZux()
    result = run_module(settings_facts.main, dict(path='-'), zux)
    assert result.failed and 'path: "-" (standard input) is no file' in result.result['msg']
    assert zux.calls == []
