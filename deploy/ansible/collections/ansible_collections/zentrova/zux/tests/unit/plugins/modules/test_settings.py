# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT
# The module zentrova.zux.settings against a stand-in for zux: what it
# passes to zux and from where, how it reads zux's answers, and what it does
# to the file beside zux (backup, file attributes, check mode).

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import glob
import json
import os
import stat

import pytest

from ansible_collections.zentrova.zux.plugins.modules import settings
from ansible_collections.zentrova.zux.tests.unit.plugins.modules.conftest import FakeZux, set_reply

CHANGE = [dict(key='Mainboard', old='Ja', new='Nein')]


@pytest.fixture
def ini(tmp_path):
    path = tmp_path / 'srv' / 'ZENTROVA.INI'
    path.parent.mkdir()
    path.write_bytes(b'[old]\r\n')
    path.chmod(0o644)
    return path


def test_values_and_files_reach_zux_under_names_the_user_knows(run_module, ini, tmp_path, monkeypatch):
    """The task's values go in a file called "settings", a file carried over
    from the controller goes by its own name (zux names both in its
    messages), a file on the host by its path; in that order, so that the
    task's values have the last word. A relative path is the module's."""
    carried = tmp_path / 'action-tmp' / 'reference.ini'
    carried.parent.mkdir()
    carried.write_text('Mainboard=Nein\n')
    monkeypatch.chdir(ini.parent)
    zux = FakeZux(out=set_reply(CHANGE, False))
    result = run_module(settings.main, dict(path='ZENTROVA.INI', src=str(carried),
                                            settings={'Mainboard': False, 'Diagnose COMX': 1016}),
                        zux, check_mode=True)
    assert not result.failed, result.result
    call = zux.calls[0]
    assert call['args'] == ['set', '-f', str(ini), '--json', '--dry-run',
                            '--from', 'reference.ini', '--from', 'settings']
    assert call['sources']['reference.ini'] == 'Mainboard=Nein\n'
    # As JSON, so that zux can refuse what YAML made a number.
    assert json.loads(call['sources']['settings']) == {'Mainboard': False, 'Diagnose COMX': 1016}
    assert os.path.dirname(call['cwd']) == str(tmp_path / 'module-tmp')

    host_file = tmp_path / 'standard.txt'
    host_file.write_text('Mainboard=Nein\n')
    for option in (dict(src=str(host_file), remote_src=True), dict(settings_file=str(host_file))):
        zux = FakeZux(out=set_reply([], False))
        run_module(settings.main, dict(option, path=str(ini)), zux)
        assert zux.calls[0]['args'][-2:] == ['--from', str(host_file)]


def test_a_carried_file_called_settings_is_not_the_task_values(run_module, ini, tmp_path):
    carried = tmp_path / 'action-tmp' / 'settings'
    carried.parent.mkdir()
    carried.write_text('Mainboard=Nein\n')
    zux = FakeZux(out=set_reply([], False))
    run_module(settings.main, dict(path=str(ini), src=str(carried), settings={'Mainboard': 'Ja'}), zux)
    assert zux.calls[0]['sources'] == {'src_settings': 'Mainboard=Nein\n', 'settings': '{"Mainboard": "Ja"}'}


@pytest.mark.parametrize('args, message', [
    (dict(path='-', settings={'Mainboard': 'Ja'}), 'path: "-" (standard input) is no file'),
    (dict(settings_file='-'), 'settings_file: "-" (standard input) is no file'),
    (dict(src='-', remote_src=True), 'src: "-" (standard input) is no file'),
    (dict(src='a', settings_file='b'), 'mutually exclusive'),
    (dict(), 'one of the following is required: settings, src, settings_file'),
])
def test_refused_before_zux_runs(run_module, ini, args, message):
    zux = FakeZux()
    result = run_module(settings.main, dict(dict(path=str(ini)), **args), zux)
    assert result.failed and message in result.result['msg']
    assert zux.calls == []


@pytest.mark.parametrize('zux, expected', [
    # Saved, but zux could not print what changed: a change, with its word.
    (FakeZux(rc=3, err='zux set: gespeichert, aber die Ausgabe fehlt\n'),
     dict(failed=False, changed=True, warnings=['zux set: gespeichert, aber die Ausgabe fehlt'])),
    (FakeZux(rc=1, err='zux set: settings: Mainboard: x abgelehnt\n'),
     dict(failed=True, msg='zux set: settings: Mainboard: x abgelehnt', rc=1)),
    # With the code of the error object that zux prints with --json.
    (FakeZux(rc=1, out='{"file": "Z.INI", "error": {"code": "file-missing", "text": "fehlt"}}',
             err='zux set: Z.INI: fehlt\n'),
     dict(failed=True, msg='zux set: Z.INI: fehlt', rc=1, code='file-missing')),
    (FakeZux(rc=0, out='Mainboard: Ja -> Nein'), dict(failed=True)),
    # A warning of zux about the file as read does not fail the task.
    (FakeZux(out=set_reply(CHANGE, True), err='zux set: Diagnose COMX: ersetzt\n'),
     dict(failed=False, changed=True, warnings=['zux set: Diagnose COMX: ersetzt'])),
])
def test_exit_codes_and_output_of_zux(run_module, ini, zux, expected):
    result = run_module(settings.main, dict(path=str(ini), settings={'Mainboard': 'Nein'}), zux)
    got = dict(result.result, failed=result.failed)
    assert {key: got.get(key) for key in expected} == expected
    if expected['failed'] and 'msg' not in expected:
        assert 'zux printed no JSON' in got['msg']


def backups(ini):
    return sorted(glob.glob(str(ini) + '.*~'))


def test_backup_keeps_every_earlier_file(run_module, ini, monkeypatch):
    for pid, new in ((1001, b'[second]\r\n'), (1002, b'[third]\r\n')):
        # Each task is a process of its own, and the name has its id.
        monkeypatch.setattr(os, 'getpid', lambda: pid)
        zux = FakeZux(out=set_reply(CHANGE, True), new_bytes=new)
        result = run_module(settings.main, dict(path=str(ini), settings={'Mainboard': 'Nein'}, backup=True), zux)
        assert result.result['backup_file'] == backups(ini)[-1]
    assert [open(b, 'rb').read() for b in backups(ini)] == [b'[old]\r\n', b'[second]\r\n']
    assert ini.read_bytes() == b'[third]\r\n'


@pytest.mark.parametrize('zux, check_mode', [
    (FakeZux(out=set_reply([], False)), False),    # nothing to change
    (FakeZux(rc=1, err='zux set: gesperrt\n'), False),  # zux failed
    (FakeZux(out=set_reply(CHANGE, False)), True),  # check mode
])
def test_no_backup_without_a_write(run_module, ini, zux, check_mode):
    result = run_module(settings.main, dict(path=str(ini), settings={'Mainboard': 'Nein'}, backup=True),
                        zux, check_mode=check_mode)
    assert 'backup_file' not in result.result
    assert backups(ini) == []


def test_file_attributes_count_as_a_change_and_show_in_the_diff(run_module, ini):
    args = dict(path=str(ini), settings={'Mainboard': 'Nein'}, mode='0640')
    result = run_module(settings.main, args, FakeZux(out=set_reply([], False)), check_mode=True, diff=True)
    assert result.result['changed'] and result.result['changes'] == []
    assert stat.S_IMODE(ini.stat().st_mode) == 0o644, 'check mode changed the mode'
    text_diff, attribute_diff = result.result['diff']
    assert text_diff['before'] == text_diff['after'] == ''
    assert attribute_diff['before']['mode'] == '0644' and attribute_diff['after']['mode'] == '0640'

    result = run_module(settings.main, args, FakeZux(out=set_reply([], False)))
    assert result.result['changed'] and stat.S_IMODE(ini.stat().st_mode) == 0o640
    result = run_module(settings.main, args, FakeZux(out=set_reply([], False)), diff=True)
    assert not result.result['changed'] and len(result.result['diff']) == 1


def test_value_diff_and_result(run_module, ini):
    changes = CHANGE + [dict(key='Diagnose COMX', old='XXXX', new='03F8')]
    result = run_module(settings.main, dict(path=str(ini), settings={'Mainboard': 'Nein'}),
                        FakeZux(out=set_reply(changes, True)), diff=True)
    assert result.result['changed'] and result.result['written'] and result.result['changes'] == changes
    assert result.result['diff'] == [dict(before='Mainboard=Ja\nDiagnose COMX=XXXX\n',
                                          after='Mainboard=Nein\nDiagnose COMX=03F8\n',
                                          before_header=str(ini), after_header=str(ini))]
